#pragma once

#include <QByteArray>

#include <functional>

namespace support {

class RecordingHub;

// The ways a periodic read shares its device with the hub's other reads, as
// rows of a template's own test: `rows()` in its _data(), `check()` in the
// test with a fresh hub and the read on it.
// - "stopped while out": the read is stopped while its request is at a
//   device that answers at once (50 ms), and started again once the answer
//   came: it asks again at once (at its first request after a start).
// - "beside unanswered reads": three reads the device never answers take
//   every turn; the read's next request still goes out about a period on.
// - "slow device": beside four other reads, against a device answering one
//   command at a time in 300 to 900 ms: never more commands at the device
//   than the turns, never two of one read, none waiting 3 s.
class SharedDevice
{
public:
    struct Read
    {
        std::function<void()> start;
        std::function<void()> stop;
        // The request without its CR LF.
        QByteArray line;
        // When the read asks after a start, and then how often, in ms.
        int first = 0;
        int period = 1000;
    };

    static void rows();
    static void check(RecordingHub& hub, Read const& read);

private:
    static void stoppedWhileOut(RecordingHub& hub, Read const& read);
    static void besideUnansweredReads(RecordingHub& hub, Read const& read);
    static void slowDevice(RecordingHub& hub, Read const& read);
};

} // namespace support
