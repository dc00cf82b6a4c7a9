#pragma once

#include "MessageSeam.h"

// Shows messages as modal QMessageBoxes; the presenter of the interactive program.
class QtMessagePresenter : public IMessagePresenter {
public:
    MsgAnswer Present(QWidget* owner, const QString& text, const QString& caption,
                      MsgButtons buttons, MsgIcon icon) override;
};
