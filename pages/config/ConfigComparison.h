#pragma once

#include "ParameterFileRecord.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class CConfigObjProcess;
class CMyDlgST;
class CMyProgressCtrl;
class QWidget;

// The ticked parameters of the configuration pages as the device holds them, beside the
// values they are compared with: the pages' own or a parameter file's. From it the user
// ticks exactly the differing parameters and writes them with the workspace's Download.
//
// The device is read through a hidden second set of the same page classes, which upload
// as the workspace's Upload does (the closing command included) while the pages shown are
// left alone: no value, tick, mark, unit label or tree text of theirs changes.
//
// Values are compared as texts in the form the pages show them. That is the form the
// technician judges and types, the form a Download turns into device words (equal texts
// give equal words) and the form parameter files keep, so pages, files and device meet in
// one unit. A device word that differs only below the shown precision would otherwise be
// marked as a difference that no value typed on the pages could remove.
class ConfigComparison {
public:
    enum class Verdict { Same, Differs, NotInFile };

    struct Row {
        CConfigObjProcess* object;  // the parameter on the pages shown
        QString pageTitle;          // in the program's language
        QString caption;            // in the program's language
        QString reference;          // the pages' or the file's value
        QString device;
        Verdict verdict = Verdict::Same;
    };

    // Makes a page set of the current model like the workspace's, as children of `parent`.
    using PageFactory = std::function<QList<CMyDlgST*>(QWidget* parent)>;
    // Takes the workspace's status texts.
    using StatusSink = std::function<void(const QString&)>;

    explicit ConfigComparison(const QList<CMyDlgST*>& pages = {});

    // Reads every ticked parameter from the device and compares it with the pages. The
    // status line follows the pages read and ends with the outcome: the number of
    // differences, or the page whose read failed. False when nothing was ticked or a read
    // failed; the pages shown are unchanged either way.
    bool ReadDevice(const PageFactory& createPages, QWidget* owner, CMyProgressCtrl* progress, const StatusSink& status);

    // The pages' values as they show them now become the reference.
    void CompareWithPages();
    // The values the file gives for the parameters' keys (the last one where a key occurs
    // twice, as opening the file would) become the reference.
    void CompareWithFile(const ParameterFileRecord& file, const QString& path);

    bool AgainstFile() const { return m_againstFile; }
    const QString& FilePath() const { return m_filePath; }
    const ParameterFileRecord& File() const { return m_file; }
    const QList<Row>& Rows() const { return m_rows; }
    int DifferenceCount() const;
    int NotInFileCount() const;
    // The pages the rows point into still exist (they are rebuilt when communication
    // starts again).
    bool PagesExist() const;

    // Every parameter of the pages unticked, then the differing ones ticked; the number
    // ticked.
    int TickDifferences();

    // The text a parameter's control shows, as its ScreenToValue takes it; the
    // parameter's value text is left as it was.
    static QString ShownText(CConfigObjProcess& object);

private:
    bool HasComparedParameter() const;
    bool ReadPages(const QList<CMyDlgST*>& copies, const StatusSink& status);

    QList<QPointer<CMyDlgST>> m_pages;
    QList<Row> m_rows;
    bool m_againstFile = false;
    QString m_filePath;
    ParameterFileRecord m_file;
};
