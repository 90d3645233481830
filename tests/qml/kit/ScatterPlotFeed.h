#pragma once

#include <QObject>

#include <memory>

namespace kit {

// The real scatter-plot model over a position stream that the page feeds
// itself, one fix at a time and at once (for gallery pages, which cannot
// wait a second per point). The model's text format is the program's.
class ScatterPlotFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model CONSTANT)

public:
    explicit ScatterPlotFeed(QObject* parent = nullptr);
    ~ScatterPlotFeed() override;

    QObject* model() const;

    // A position as the receiver reports it; solution: 0 no solution,
    // 1 standalone, 2 DGPS, 3 float, 4 fix, 5 other.
    Q_INVOKABLE void fix(double lat, double lon, double height, int solution);
    // Moves the height graph's time axis as a fix arriving `seconds` after
    // the first one does (the graph stamps fixes with the clock, which a
    // test cannot wait minutes for). Nothing before the first fix.
    Q_INVOKABLE void passTime(int seconds);

private:
    struct Stream;

    std::unique_ptr<Stream> m_stream;
};

} // namespace kit
