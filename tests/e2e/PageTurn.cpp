#include "PageTurn.h"

#include "Scene.h"
#include "Steps.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace e2e {

PageTurn::PageTurn(QObject* parent)
    : QObject(parent)
{
}

void PageTurn::to(QString const& name)
{
    std::optional<steps::Page> const page = steps::pageNamed(name);
    QQuickWindow* const window = scene::window();
    QQuickItem* const button = page && window ? scene::pageButton(*window, steps::value(*page)) : nullptr;
    if (!button || scene::popupShown(*window)) {
        scene::report(QStringLiteral("stuck"), QStringLiteral("page ") + name);
        return;
    }
    if (window != m_window) {
        m_window = window;
        connect(window, &QQuickWindow::afterAnimating, this, &PageTurn::animated);
        // The frame may be swapped on the render thread.
        connect(window, &QQuickWindow::frameSwapped, this, &PageTurn::swapped, Qt::DirectConnection);
    }
    m_name = name;
    m_page = steps::value(*page);
    // No frame is prepared while the click is handled here: the first one
    // that finds the page up comes after it.
    m_state = State::Waiting;
    m_clock.start();
    scene::click(*window, *button);
    window->update();
}

void PageTurn::animated()
{
    if (m_state != State::Waiting || !m_window)
        return;
    QQuickItem* const shown = scene::page(*m_window, m_page);
    if (scene::activePage(*m_window) == m_page && shown && shown->isVisible())
        m_state = State::Current;
}

void PageTurn::swapped()
{
    State current = State::Current;
    if (!m_state.compare_exchange_strong(current, State::Idle))
        return;
    scene::report(QStringLiteral("page time"), m_name + QLatin1Char(' ') + QString::number(m_clock.elapsed()));
}

} // namespace e2e
