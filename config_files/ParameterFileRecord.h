#pragma once

#include <QList>
#include <QString>

// One value of a parameter file: the parameter's key (the element name) and its value text.
struct ParameterPair {
    QString key;
    QString value;

    bool operator==(const ParameterPair&) const = default;
};

// The content of a parameter file: the model it was written for and the parameter values
// in page order then parameter order (document order when read). A key may occur twice;
// both pairs are kept.
struct ParameterFileRecord {
    QString modelName;
    QList<ParameterPair> pairs;
};
