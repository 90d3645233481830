#include "receiver/data/control/IMessage.h"
#include "receiver/data/tools/IScatterPlot.h"
#include "receiver/model/tools/ScatterPlot.h"
#include "support/contract/Walker.h"

#include <QTest>

namespace data = receiver::data::tools::scatter_plot;

namespace {

struct IdleMessage : receiver::data::control::IMessage
{
    void attachObserver(receiver::data::control::IReadOnlyObserver*) override {}
    void start() override {}
    void stop() override {}
    void idle() override {}
    void clear() override {}
};

struct IdleFormat : data::IFormat
{
    QString lat(double) override { return {}; }
    QString lon(double) override { return {}; }
    QString alt(double) override { return {}; }
};

struct IdleStream : receiver::data::tools::IScatterPlot
{
    IdleMessage message;
    IdleFormat fmt;
    receiver::data::control::IMessage& msg() override { return message; }
    data::Plane plane() const override { return {}; }
    data::Height height() const override { return {}; }
    data::IFormat& format() override { return fmt; }
};

// The program's scatter-plot model where a contract expects one.
class Tools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* scatterPlot READ scatterPlot CONSTANT)

public:
    QObject* scatterPlot() { return &plot_; }

private:
    IdleStream stream_;
    receiver::model::tools::ScatterPlot plot_{stream_};
};

} // namespace

// The shared tool shapes of the contracts match the program's own models,
// which the terminal-mode model and the Jevano tools hand to the same views.
class TestContractTools : public QObject
{
    Q_OBJECT

private slots:
    void scatterPlotShape()
    {
        Tools tools;
        VIZIZI_VERIFY_CONTRACT(TOOLS_CONTRACT, &tools);
    }
};

QTEST_MAIN(TestContractTools)
#include "tst_contract_tools.moc"
