/*
 * Declares the text parameters of the "inf" group and gives typed access to them. Values arrive
 * through the inherited Group::setValue(), as there is nothing here but text.
 */
#include "razeroModem/data/command/data/Info.h"

#include "razeroModem/data/command/data/Id.h"
#include "razeroModem/data/command/data/String.h"

namespace razero_modem::data::command::data {

// "eoch" is listed although it has no accessor, so that its value is stored and not logged as
// unknown.
Info::Info(IHelper& helper, IChanges& changes)
    : Group(Id::Inf, helper, changes,
            { Id::Id_, Id::Model, Id::SerialNum, Id::VerFw, Id::VerBl, Id::CpuNum, Id::RevDig,
              Id::RevRf, Id::ThempDig, Id::ThempRf, Id::Eoch, Id::WlanIpAddr })
{
}

// Each key used by these accessors must be in the constructor's list, or the lookup throws
// std::out_of_range.
utils::data::control::IString& Info::id_() { return string(Id::Id_); }
utils::data::control::IString& Info::model() { return string(Id::Model); }
utils::data::control::IString& Info::serialNum() { return string(Id::SerialNum); }
utils::data::control::IString& Info::verFw() { return string(Id::VerFw); }
utils::data::control::IString& Info::verBl() { return string(Id::VerBl); }
utils::data::control::IString& Info::cpuNum() { return string(Id::CpuNum); }
utils::data::control::IString& Info::revDig() { return string(Id::RevDig); }
utils::data::control::IString& Info::revRf() { return string(Id::RevRf); }
utils::data::control::IString& Info::thempDig() { return string(Id::ThempDig); }
utils::data::control::IString& Info::thempRf() { return string(Id::ThempRf); }
utils::data::control::IString& Info::wlanIpAddr() { return string(Id::WlanIpAddr); }

} // namespace razero_modem::data::command::data
