/*
 * Holds the fixed list of message names that Response::getMsgs() compares with the first line of
 * an answer.
 */
#include "razero/data/ports/Names.h"

namespace razero::data::ports {

QByteArrayList const& Names::list()
{
    // The comparison goes by position and accepts a shorter answer, so a name added at the end is
    // harmless, while one put in between rejects answers that reach that place without it.
    static QByteArrayList const names{
        "GGA",      "VTG",      "GLL",      "ZDA",      "GSA",      "GSV",      "RMC",      "PRF",
        "RT3_1001", "RT3_1002", "RT3_1003", "RT3_1004", "RT3_1005", "RT3_1006", "RT3_1008", "RT3_1009",
        "RT3_1010", "RT3_1012", "RT3_1019", "RT3_1020", "RT3_1033", "RT3_1042", "RT3_1044", "RT3_1045",
        "RT3_1046", "RT3_1073", "RT3_1074", "RT3_1075", "RT3_1077", "RT3_1083", "RT3_1084", "RT3_1085",
        "RT3_1087", "RT3_1093", "RT3_1094", "RT3_1095", "RT3_1097", "RT3_1103", "RT3_1104", "RT3_1105",
        "RT3_1107", "RT3_1113", "RT3_1114", "RT3_1115", "RT3_1117", "RT3_1123", "RT3_1124", "RT3_1125",
        "RT3_1127", "RT3_1230", "REF",      "PSTAT",    "GST",      "SA6",      "MHU",      "MMB",
        "MTA",      "THS",
    };
    return names;
}

} // namespace razero::data::ports
