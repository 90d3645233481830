#pragma once

namespace receiver::data::control {

// The requests of a read made again and again while its view is shown.
class IPoll
{
public:
    virtual ~IPoll() = default;

    // Asks now, or in its turn; while a request is out, once that ends.
    virtual void request() = 0;
    // Asks no more; a request at the device still ends with its answer.
    virtual void stop() = 0;
};

} // namespace receiver::data::control
