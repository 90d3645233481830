#pragma once

#include "settings/ITerminal.h"
#include "settings/model/terminal/Config.h"
#include "settings/model/terminal/EndLine.h"
#include "settings/model/terminal/Recent.h"

#include <QObject>

namespace settings::model {

// The command terminal: whether received data is shown, the line end, the
// recent commands and the options.
class Terminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(settings::model::terminal::EndLine* endLine READ endLine CONSTANT)
    Q_PROPERTY(settings::model::terminal::Recent* recent READ recent CONSTANT)
    Q_PROPERTY(settings::model::terminal::Config* config READ config CONSTANT)

public:
    explicit Terminal(ITerminal& settings);

    // True at construction; not stored.
    bool active() const;
    void setActive(bool active);

    terminal::EndLine* endLine();
    terminal::Recent* recent();
    terminal::Config* config();

signals:
    void activeChanged();
    // The terminal page was shown: line end, recent commands and options are
    // read again.
    void update();
    // The terminal page was left; nothing to stop.
    void idle();
    // A command or a script went out.
    void cmdSent();

private:
    bool active_ = true;
    terminal::EndLine endLine_;
    terminal::Recent recent_;
    terminal::Config config_;
};

} // namespace settings::model
