/*
 * Holds the fixed tables of messages and ports and copies them into Qt lists once, in the
 * constructor; the periods come from a shared helper instead. The lists keep the order of the
 * arrays, so moving a row here moves it for the callers too. Descriptions are not translated while
 * the lists are filled: each message gets a function that looks its text up when called.
 */
#include "razero/data/params/messages/Data.h"

#include "razero/data/helper/MsgPeriods.h"

#include <QCoreApplication>

namespace razero::data::params::messages {

namespace {

// One row of the catalogue. Its pointers must be to string literals: the description pointer is
// kept in a function that outlives the constructor, so a temporary buffer would leave it dangling.
struct Entry
{
    // The title is repeated in each row, as there is no separate list of groups; a new group comes
    // into being with its first row.
    char const* group;
    // Nothing here looks for duplicates: the same name in two rows would give two messages.
    char const* name;
    // The untranslated text. It has to be marked with the context "QObject", the one the
    // constructor looks it up in; under another context the translation would not be found and the
    // English text would be shown.
    char const* description;
};

// In catalogue order; the group titles "Other", "NMEA" and "RTCM 3.X" and the
// names are the receiver's own. Descriptions are translated in the context of
// QObject when asked for.
Entry const catalogue[] = {
    { "Other", "SA6", QT_TRANSLATE_NOOP("QObject", "Satellite Signals") },
    { "Other", "MSM_NME", QT_TRANSLATE_NOOP("QObject", "Default Messages") },
    { "NMEA", "GGA", QT_TRANSLATE_NOOP("QObject", "GPS Fix Data and Undulation") },
    { "NMEA", "VTG", QT_TRANSLATE_NOOP("QObject", "The Track Made Good and Speed Relative to the Ground") },
    { "NMEA", "GLL", QT_TRANSLATE_NOOP("QObject", "Latitude and Longitude of Present Vessel Position") },
    { "NMEA", "ZDA", QT_TRANSLATE_NOOP("QObject", "UTC Time and Date") },
    { "NMEA", "GSA", QT_TRANSLATE_NOOP("QObject", "GPS DOP and Active Satellites") },
    { "NMEA", "GSV", QT_TRANSLATE_NOOP("QObject", "GPS Satellites in View") },
    { "NMEA", "RMC", QT_TRANSLATE_NOOP("QObject", "GPS Specific Information") },
    { "NMEA", "GST", QT_TRANSLATE_NOOP("QObject", "Position error statistics") },
    { "NMEA", "MHU", QT_TRANSLATE_NOOP("QObject", "Humidity") },
    { "NMEA", "MMB", QT_TRANSLATE_NOOP("QObject", "Barometric Pressure") },
    { "NMEA", "MTA", QT_TRANSLATE_NOOP("QObject", "Air Temperature") },
    { "NMEA", "THS", QT_TRANSLATE_NOOP("QObject", "True Heading") },
    { "RTCM 3.X", "RT3_1001", QT_TRANSLATE_NOOP("QObject", "L1-Only GPS RTK Observables") },
    { "RTCM 3.X", "RT3_1002", QT_TRANSLATE_NOOP("QObject", "Extended L1-Only GPS RTK Observables") },
    { "RTCM 3.X", "RT3_1003", QT_TRANSLATE_NOOP("QObject", "L1/L2 GPS RTK Observables") },
    { "RTCM 3.X", "RT3_1004", QT_TRANSLATE_NOOP("QObject", "Extended L1/L2 GPS RTK Observables") },
    { "RTCM 3.X", "RT3_1005", QT_TRANSLATE_NOOP("QObject", "RTK Base Station ARP") },
    { "RTCM 3.X", "RT3_1006", QT_TRANSLATE_NOOP("QObject", "Base Station ARP with Height") },
    { "RTCM 3.X", "RT3_1008", QT_TRANSLATE_NOOP("QObject", "Extended Antenna Descriptor and Setup Information") },
    { "RTCM 3.X", "RT3_1009", QT_TRANSLATE_NOOP("QObject", "L1-Only GLONASS RTK Observables") },
    { "RTCM 3.X", "RT3_1010", QT_TRANSLATE_NOOP("QObject", "Extended L1-Only GLONASS RTK Observables") },
    { "RTCM 3.X", "RT3_1012", QT_TRANSLATE_NOOP("QObject", "Extended L1/L2 GLONASS RTK Observables") },
    { "RTCM 3.X", "RT3_1019", QT_TRANSLATE_NOOP("QObject", "GPS Ephemerides") },
    { "RTCM 3.X", "RT3_1020", QT_TRANSLATE_NOOP("QObject", "GLONASS Ephemerides") },
    { "RTCM 3.X", "RT3_1033", QT_TRANSLATE_NOOP("QObject", "Receiver and Antenna Descriptors") },
    { "RTCM 3.X", "RT3_1042", QT_TRANSLATE_NOOP("QObject", "BDS Ephemerides") },
    { "RTCM 3.X", "RT3_1044", QT_TRANSLATE_NOOP("QObject", "QZSS Ephemerides") },
    { "RTCM 3.X", "RT3_1045", QT_TRANSLATE_NOOP("QObject", "Galileo F/NAV Ephemerides") },
    { "RTCM 3.X", "RT3_1046", QT_TRANSLATE_NOOP("QObject", "Galileo I./NAV Ephemerides") },
    { "RTCM 3.X", "RT3_1073", QT_TRANSLATE_NOOP("QObject", "GPS MSM3") },
    { "RTCM 3.X", "RT3_1074", QT_TRANSLATE_NOOP("QObject", "GPS MSM4") },
    { "RTCM 3.X", "RT3_1075", QT_TRANSLATE_NOOP("QObject", "GPS MSM5") },
    { "RTCM 3.X", "RT3_1077", QT_TRANSLATE_NOOP("QObject", "GPS MSM7") },
    { "RTCM 3.X", "RT3_1083", QT_TRANSLATE_NOOP("QObject", "GLONASS MSM3") },
    { "RTCM 3.X", "RT3_1084", QT_TRANSLATE_NOOP("QObject", "GLONASS MSM4") },
    { "RTCM 3.X", "RT3_1085", QT_TRANSLATE_NOOP("QObject", "GLONASS MSM5") },
    { "RTCM 3.X", "RT3_1087", QT_TRANSLATE_NOOP("QObject", "GLONASS MSM7") },
    { "RTCM 3.X", "RT3_1093", QT_TRANSLATE_NOOP("QObject", "Galileo MSM3") },
    { "RTCM 3.X", "RT3_1094", QT_TRANSLATE_NOOP("QObject", "Galileo MSM4") },
    { "RTCM 3.X", "RT3_1095", QT_TRANSLATE_NOOP("QObject", "Galileo MSM5") },
    { "RTCM 3.X", "RT3_1097", QT_TRANSLATE_NOOP("QObject", "Galileo MSM7") },
    { "RTCM 3.X", "RT3_1103", QT_TRANSLATE_NOOP("QObject", "SBAS MSM3") },
    { "RTCM 3.X", "RT3_1104", QT_TRANSLATE_NOOP("QObject", "SBAS MSM4") },
    { "RTCM 3.X", "RT3_1105", QT_TRANSLATE_NOOP("QObject", "SBAS MSM5") },
    { "RTCM 3.X", "RT3_1107", QT_TRANSLATE_NOOP("QObject", "SBAS MSM7") },
    { "RTCM 3.X", "RT3_1113", QT_TRANSLATE_NOOP("QObject", "QZSS MSM3") },
    { "RTCM 3.X", "RT3_1114", QT_TRANSLATE_NOOP("QObject", "QZSS MSM4") },
    { "RTCM 3.X", "RT3_1115", QT_TRANSLATE_NOOP("QObject", "QZSS MSM5") },
    { "RTCM 3.X", "RT3_1117", QT_TRANSLATE_NOOP("QObject", "QZSS MSM7") },
    { "RTCM 3.X", "RT3_1123", QT_TRANSLATE_NOOP("QObject", "BeiDou MSM3") },
    { "RTCM 3.X", "RT3_1124", QT_TRANSLATE_NOOP("QObject", "BeiDou MSM4") },
    { "RTCM 3.X", "RT3_1125", QT_TRANSLATE_NOOP("QObject", "BeiDou MSM5") },
    { "RTCM 3.X", "RT3_1127", QT_TRANSLATE_NOOP("QObject", "BeiDou MSM7") },
    { "RTCM 3.X", "RT3_1230", QT_TRANSLATE_NOOP("QObject", "GLONASS L1 and L2 Code-Phase Biases") },
};

// The 16 ports in the order ports() returns them. "BT" is also the beginning of "BT2", so names
// have to be compared whole and not by prefix.
char const* const portNames[] = { "P1", "P2", "P3",       "P4", "P5",   "P6",       "P7", "RAREDIZA",
                                  "B",  "VAVIRAVO", "USBS", "BT", "USB_FILE", "FILE", "C",  "BT2" };

} // namespace

// Fills the lists that the accessors later return by value: a caller that sets selected in its own
// list does not change the one held here.
Data::Data()
    : m_periods(helper::MsgPeriods::instance())
{
    // The size is taken from the array, so a port added there needs no change here.
    m_ports.reserve(std::size(portNames));
    for (char const* port : portNames)
        m_ports.append(QString::fromLatin1(port));
    // Makes room for the whole catalogue at once, so the appends below need not move messages
    // already stored.
    m_messages.reserve(std::size(catalogue));
    for (Entry const& entry : catalogue) {
        // The function below captures this pointer by value; it points at a literal and so stays
        // valid after the loop and the constructor have ended.
        char const* const text = entry.description;
        // No message starts selected. For the row "GGA", description() looks up "GPS Fix Data and
        // Undulation" anew at each call and returns that same text when no translation is
        // installed.
        m_messages.append({ QByteArray(entry.group), QByteArray(entry.name),
                            [text] { return QCoreApplication::translate("QObject", text); }, false });
    }
}

} // namespace razero::data::params::messages
