#pragma once

namespace receiver::data::control::position {

// One coordinate, both as signed decimal degrees and as degrees, minutes,
// seconds and hemisphere, with the error code of the last edit.
class IGeo
{
public:
    virtual ~IGeo() = default;

    virtual void update(double value) = 0;
    virtual double decDeg() const = 0;
    virtual int deg() const = 0;
    virtual int min() const = 0;
    virtual double sec() const = 0;
    virtual void setDeg(int value) = 0;
    virtual void setMin(int value) = 0;
    virtual void setSec(double value) = 0;
    // True for north or east.
    virtual bool ne() const = 0;
    virtual void setHemi(bool ne) = 0;
    virtual bool noError() const = 0;
    virtual int error() const = 0;
    virtual double maxBound() const = 0;
};

} // namespace receiver::data::control::position
