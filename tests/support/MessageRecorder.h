#pragma once

#include "ScriptedMessagePresenter.h"
#include "ScriptedFileDialogPresenter.h"
#include "QtPrinters.h"

// Installs a recording message presenter (and a scripted file dialog) for the lifetime
// of the object, restoring the previous ones afterwards.
class MessageRecorder : public ScriptedMessagePresenter {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    ScriptedFileDialogPresenter& FileDialogs() { return m_fileDialogs; }
    // "caption|text" of every message so far, for compact assertions.
    QStringList Texts() const;

private:
    IMessagePresenter* m_previous;
    ScriptedFileDialogPresenter m_fileDialogs;
    IFileDialogPresenter* m_previousDialogs;
};
