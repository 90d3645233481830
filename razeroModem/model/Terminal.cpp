/*
 * Turns the toCommandMode() signal into a call on the terminal data; both observer callbacks do
 * nothing.
 */
#include "razeroModem/model/Terminal.h"

#include "razeroModem/data/ITerminal.h"

namespace razero_modem::model {

Terminal::Terminal(data::ITerminal& data)
{
    data.attachObserver(this);
    connect(this, &Terminal::toCommandMode, this, [&data] { data.toCommandMode(); });
}

void Terminal::dataUpdated()
{
}

void Terminal::errorOccured()
{
}

} // namespace razero_modem::model
