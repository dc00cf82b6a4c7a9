#pragma once

#include "BindingVocabulary.h"
#include "CConfigXmlData.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The engine of "tessel --check-config [DIR]": reads the configuration set of DIR (the
// folder that contains ConfigFile/) as start-up would, describes what was read and lists
// every problem a technician should fix before starting the program on it, among them
// every binding name that selects no page or feature of this build.
class ConfigSetChecker {
public:
    struct Report {
        QString text;
        bool clean = false;  // no problem found
    };

    // dir: the folder that contains ConfigFile/; empty means the current directory.
    // vocabulary: what the binding names select in the program that checks.
    static Report Check(const QString& dir, const BindingVocabulary& vocabulary);

private:
    ConfigSetChecker(QString dir, const BindingVocabulary& vocabulary);

    void ReadFiles();
    void DescribeSettings();
    void DescribeCatalogue();
    void DescribePortTypes();
    void DescribeGraduations();
    void DescribeFlows();
    void CheckCatalogue();
    void CheckVersion(const QString& where, const ModelVersionRecord& version);
    void CheckFlowsAreUsed();
    Report Finish() const;

    void Line(int indent, const QString& text);
    void Problem(const QString& text);
    bool Selects(BindingVocabulary::Field field, const QString& name) const;
    bool WasRead(const QString& file) const;

    QString m_dir;
    const BindingVocabulary& m_vocabulary;
    CConfigXmlData m_data;
    QSet<QString> m_unreadFiles;
    QStringList m_lines;
    QStringList m_problems;
};
