#pragma once

#include "ScriptedMessagePresenter.h"
#include "ScriptedFileDialogPresenter.h"
#include "QtPrinters.h"

// Installs a recording message presenter (and a scripted file dialog) for the lifetime
// of the object, restoring the previous ones afterwards. It keeps every message.
class MessageRecorder : public ScriptedMessagePresenter {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<Message>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }
    ScriptedFileDialogPresenter& FileDialogs() { return m_fileDialogs; }
    // "caption|text" of every message so far, for compact assertions.
    QStringList Texts() const;

protected:
    void Presented(const Message& message) override;

private:
    QList<Message> m_messages;
    IMessagePresenter* m_previous;
    ScriptedFileDialogPresenter m_fileDialogs;
    IFileDialogPresenter* m_previousDialogs;
};
