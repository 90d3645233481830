#pragma once

#include "razero/data/ports/response/IError.h"

namespace razero::data::ports::response {

// Writes a rejected text as a debug line, or nothing when it is quiet.
class Error : public IError
{
public:
    explicit Error(bool quiet = false);

    void debug(QByteArrayView text) override;

private:
    bool const m_quiet;
};

} // namespace razero::data::ports::response
