#pragma once

#include <QtGlobal>

// Counts the work of the searches for one byte that the calling thread makes:
// Qt's searches for a character and the parser's own come down to memchr(),
// which this test program takes over and hands on (to the sanitizer's, then
// the C library's). A count of bytes read is the same on a busy machine as on
// an idle one, where the processor time of the same work is not.
class ByteSearches
{
public:
    // The bytes memchr() has read on this thread so far: up to and with the
    // byte found, or the whole range searched.
    static qint64 read();
};
