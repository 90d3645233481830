/*
 * Gives the control model tests a data side that needs no receiver. The control fakes record
 * requests and writes or count them, and no answer comes by itself. A test plays the answer in two
 * steps: it fills the public fields first and then calls the observer that the model has attached.
 * The settings fakes differ, as they keep what is written to them.
 */
#pragma once

#include "receiver/data/control/IBool.h"
#include "receiver/data/control/IEnum.h"
#include "receiver/data/control/IPosition.h"
#include "receiver/data/control/ISwitch.h"
#include "receiver/data/control/dynamic/ICombo.h"
#include "receiver/data/control/dynamic/IEdit.h"
#include "receiver/data/control/dynamic/IStatic.h"
#include "receiver/data/control/dynamic/ISwitch.h"
#include "receiver/data/control/position/Lat.h"
#include "receiver/data/control/position/Lon.h"
#include "settings/ISettingValue.h"
#include "settings/receiver/control/IPosition.h"
#include "settings/ui/IExpanded.h"
#include "utils/data/control/String.h"

#include <QStringList>

// Strict stand-ins for the data side of the control models: each records the
// calls it gets, in order, as text.
namespace test {

// Tests can read or set stored directly, which leaves writes untouched, so writes counts just the
// setValue calls made by the code under test.
template <typename T>
class Stored : public settings::ISettingValue<T>
{
public:
    explicit Stored(T value = T{}) : stored(value) {}
    T value() const override { return stored; }
    void setValue(T const& value) override
    {
        stored = value;
        ++writes;
    }

    T stored;
    int writes = 0;
};

class Expanded : public settings::ui::IExpanded
{
public:
    settings::ISettingValue<bool>& expanded() override { return flag; }
    // Starts expanded, so a test that collapses the section makes a real change.
    Stored<bool> flag{true};
};

class StoredPosition : public settings::receiver::control::IPosition
{
public:
    settings::ISettingValue<double>& lat() override { return latitude; }
    settings::ISettingValue<double>& lon() override { return longitude; }
    settings::ISettingValue<double>& alt() override { return altitude; }

    Stored<double> latitude;
    Stored<double> longitude;
    Stored<double> altitude;
};

class Bool : public receiver::data::control::IBool
{
public:
    QString name() const override { return title; }
    bool value() const override { return on; }
    void valueChanged() override {}

    QString title;
    bool on = false;
};

class Choice : public receiver::data::control::IEnum
{
public:
    QString name() const override { return title; }
    qint64 index() const override { return current; }
    QStringList aliases() const override { return texts; }

    QString title;
    // -1 stands for no selection. Nothing ties the index to texts, so a test has to set a pair
    // that fits.
    qint64 current = -1;
    QStringList texts;
};

class Switch : public receiver::data::control::ISwitch
{
public:
    void attachObserver(receiver::data::control::IReadWriteObserver* o) override { observer = o; }
    void request() override { calls.append("request"); }
    // The bool is written as a number, so true is recorded as "set:1". state keeps its value until
    // the test changes it.
    void set(bool value) override { calls.append(QString("set:%1").arg(value)); }
    receiver::data::control::IBool const& data() const override { return state; }

    // Not owned, and null until a model attaches itself; a later attach replaces the earlier one.
    receiver::data::control::IReadWriteObserver* observer = nullptr;
    QStringList calls;
    Bool state;
};

namespace dynamic {

// The dynamic controls take a parameter with each request, and it is recorded behind the call:
// request("P2") gives "request:P2".
class Static : public receiver::data::control::dynamic::IStatic
{
public:
    void attachObserver(receiver::data::control::IReadOnlyObserver* o) override { observer = o; }
    void request(QByteArray const& param) override { calls.append("request:" + param); }
    void clear() override { calls.append("clear"); }
    utils::data::control::IString const& data() const override { return text; }

    receiver::data::control::IReadOnlyObserver* observer = nullptr;
    QStringList calls;
    // A real string control, filled with a title and a value in one call, as in text.set("Title",
    // "v").
    utils::data::control::String text;
};

class Edit : public receiver::data::control::dynamic::IEdit
{
public:
    void attachObserver(receiver::data::control::IReadWriteObserver* o) override { observer = o; }
    void request(QByteArray const& param) override { calls.append("request:" + param); }
    void set(QByteArray const& param, QString const& value) override
    {
        // Parameter first, then the value: set("B", "x") gives "set:B:x". text does not change
        // with it, so a test that plays the read-back has to fill it.
        calls.append("set:" + param + ":" + value);
    }
    utils::data::control::IString const& data() const override { return text; }

    receiver::data::control::IReadWriteObserver* observer = nullptr;
    QStringList calls;
    utils::data::control::String text;
};

class Combo : public receiver::data::control::dynamic::ICombo
{
public:
    void attachObserver(receiver::data::control::IReadWriteObserver* o) override { observer = o; }
    void request(QByteArray const& param) override { calls.append("request:" + param); }
    void set(QByteArray const& param, qint64 index) override
    {
        // The index is written in decimal and not checked against choice: set("C", 1) gives
        // "set:C:1".
        calls.append("set:" + param + ":" + QString::number(index));
    }
    receiver::data::control::IEnum const& data() const override { return choice; }

    receiver::data::control::IReadWriteObserver* observer = nullptr;
    QStringList calls;
    Choice choice;
};

// Shares its name with the plain Switch outside this namespace, so inside dynamic the bare name
// means this class. Bool is still the shared one from test.
class Switch : public receiver::data::control::dynamic::ISwitch
{
public:
    void attachObserver(receiver::data::control::IReadWriteObserver* o) override { observer = o; }
    void request(QByteArray const& param) override { calls.append("request:" + param); }
    void set(QByteArray const& param, bool value) override
    {
        calls.append("set:" + param + ":" + QString::number(value));
    }
    receiver::data::control::IBool const& data() const override { return state; }

    receiver::data::control::IReadWriteObserver* observer = nullptr;
    QStringList calls;
    Bool state;
};

} // namespace dynamic

// A position control over real coordinates whose receiver fix the test plays.
class Position : public receiver::data::control::IPosition
{
public:
    void attachObserver(receiver::data::control::IPositionObserver* o) override { observer = o; }
    void requestEpoch() override { ++epochs; }
    receiver::data::control::position::IGeo& lat() override { return latitude; }
    receiver::data::control::position::IGeo& lon() override { return longitude; }
    double alt() const override { return altitude; }
    void setAlt(double value) override { altitude = value; }

    // A fix arrives from the receiver.
    void fix(double la, double lo, double h)
    {
        latitude.update(la);
        longitude.update(lo);
        altitude = h;
        // The check lets fix() place coordinates before an observer is attached. All three values
        // are stored before the call, so the observer reads them complete.
        if (observer)
            observer->dataUpdated();
    }

    receiver::data::control::IPositionObserver* observer = nullptr;
    receiver::data::control::position::Lat latitude;
    receiver::data::control::position::Lon longitude;
    double altitude = 0.0;
    int epochs = 0;
};

} // namespace test
