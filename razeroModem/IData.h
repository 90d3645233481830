#pragma once

namespace utils::data {
class IScripts;
}

namespace razero_modem {

namespace data {
class IParams;
class ITerminal;
class ITools;
}

// The modem's data root as the models see it.
class IData
{
public:
    virtual ~IData() = default;

    virtual data::IParams& params() const = 0;
    virtual data::ITerminal& terminal() const = 0;
    virtual data::ITools& tools() const = 0;
    virtual utils::data::IScripts& scripts() = 0;
};

} // namespace razero_modem
