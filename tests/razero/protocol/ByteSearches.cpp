#include "ByteSearches.h"

// This file takes memchr() over; it sees no C library header that declares it.
#include <dlfcn.h>

#include <cstddef>

namespace {

thread_local qint64 readBytes = 0;
// dlsym() may search for a byte itself before the next memchr() is known.
thread_local bool resolving = false;

using Search = void* (*)(void const*, int, std::size_t);

void* searchByHand(void const* from, int byte, std::size_t size)
{
    auto const* const text = static_cast<unsigned char const*>(from);
    for (std::size_t at = 0; at < size; ++at) {
        if (text[at] == static_cast<unsigned char>(byte))
            return const_cast<unsigned char*>(text + at);
    }
    return nullptr;
}

} // namespace

qint64 ByteSearches::read()
{
    return readBytes;
}

extern "C" void* memchr(void const* from, int byte, std::size_t size)
{
    static Search next = nullptr;
    if (!next) {
        if (resolving)
            return searchByHand(from, byte, size);
        resolving = true;
        next = reinterpret_cast<Search>(dlsym(RTLD_NEXT, "memchr"));
        resolving = false;
    }
    void* const found = next(from, byte, size);
    readBytes += found ? static_cast<char const*>(found) - static_cast<char const*>(from) + 1 : qint64(size);
    return found;
}
