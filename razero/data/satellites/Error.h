#pragma once

#include "razero/data/satellites/IError.h"

namespace razero::data::satellites {

// Writes a rejected body as a debug line, or nothing when it is quiet.
class Error : public IError
{
public:
    explicit Error(bool quiet = false);

    void debug(QByteArray const& body) override;

private:
    bool const m_quiet;
};

} // namespace razero::data::satellites
