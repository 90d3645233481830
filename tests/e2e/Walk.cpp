#include "Walk.h"

#include "Scene.h"

#include <QCoreApplication>
#include <QQuickWindow>


namespace e2e {

namespace {

constexpr int pollMs = 100;

} // namespace

using scene::report;

Walk::Walk(QList<Step> steps, QObject* parent, bool hold)
    : QObject(parent)
    , steps_(std::move(steps))
    , hold_(hold)
{
    connect(&timer_, &QTimer::timeout, this, &Walk::poll);
    timer_.start(pollMs);
}

void Walk::poll()
{
    QQuickWindow* const window = scene::window();
    if (at_ >= steps_.size()) {
        // What the last page's texts are drawn in.
        if (window && !fontsTold_) {
            report(QStringLiteral("fonts"), scene::fonts(*window).join(QLatin1Char('|')));
            fontsTold_ = true;
        }
        if (hold_) {
            report(QStringLiteral("holding"), QString());
            timer_.stop();
            return;
        }
        finish(0);
        return;
    }
    Step const& step = steps_[at_];
    if (++polls_ * pollMs > step.timeoutMs) {
        report(QStringLiteral("stuck"), step.name);
        if (window) {
            // What the page steps look at, before the long list of texts
            // (a failure message may be cut short): the tool bar's page and
            // whether a popup could take a click.
            report(QStringLiteral("page"), QString::number(scene::activePage(*window)));
            report(QStringLiteral("popup"), scene::popupShown(*window) ? QStringLiteral("yes") : QStringLiteral("no"));
            report(QStringLiteral("shown"), scene::texts(*window).join(QLatin1Char('|')));
        }
        finish(2);
        return;
    }
    if (!window || !window->isExposed())
        return;
    if (!acted_) {
        acted_ = !step.act || step.act(*window);
        acting_.start();
        return;
    }
    if (step.done && !step.done(*window)) {
        if (step.retryMs > 0 && acting_.elapsed() > step.retryMs)
            acted_ = false;
        return;
    }
    report(QStringLiteral("step"), step.name);
    ++at_;
    acted_ = false;
    polls_ = 0;
}

void Walk::finish(int code)
{
    timer_.stop();
    QCoreApplication::exit(code);
}

} // namespace e2e
