#pragma once

#include <QString>

class QWidget;

// Every message box of the program goes through ShowMessage, so that tests and
// unattended runs can see and answer them.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

QString ToString(MsgButtons buttons);
QString ToString(MsgAnswer answer);

class IMessagePresenter {
public:
    virtual ~IMessagePresenter() = default;
    virtual MsgAnswer Present(QWidget* owner, const QString& text, const QString& caption,
                              MsgButtons buttons, MsgIcon icon) = 0;
};

MsgAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                      MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);

// Installs the presenter that shows every later message; returns the previous one.
// The presenter is not owned.
IMessagePresenter* SetMessagePresenter(IMessagePresenter* presenter);
IMessagePresenter* CurrentMessagePresenter();
