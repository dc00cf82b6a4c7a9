/*
 * Records every presented message and installs its own message and file-dialog presenters for as
 * long as it lives.
 */
#include "MessageRecorder.h"

// m_fileDialogs is declared before m_previousDialogs, so it is already built when its address is
// installed.
MessageRecorder::MessageRecorder()
    : m_previous(SetMessagePresenter(this)), m_previousDialogs(SetFileDialogPresenter(&m_fileDialogs))
{
}

MessageRecorder::~MessageRecorder()
{
    SetMessagePresenter(m_previous);
    SetFileDialogPresenter(m_previousDialogs);
}

void MessageRecorder::Presented(const Message& message)
{
    m_messages.append(message);
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    for (const Message& message : Messages())
        texts << message.caption + QLatin1Char('|') + message.text;
    return texts;
}
