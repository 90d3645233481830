#pragma once

#include "kit/RecordingModel.h"
#include "kit/ToolbarImages.h"

namespace kit {

// The page selection of the main tool bar: `lastActivePage` and
// `isPreviousPage(page)`, true for the page shown before the latest change;
// the icons of its buttons in `images`.
class MainToolbar : public RecordingModel
{
    Q_OBJECT
    Q_PROPERTY(int lastActivePage READ lastActivePage WRITE setLastActivePage NOTIFY lastActivePageChanged)
    Q_PROPERTY(kit::ToolbarImages* images READ images CONSTANT)

public:
    explicit MainToolbar(QObject* parent = nullptr);

    int lastActivePage() const;
    void setLastActivePage(int page);
    Q_INVOKABLE bool isPreviousPage(int page) const;
    ToolbarImages* images() { return &images_; }

    // Back to the connection page with no history, nothing recorded.
    void reset();

signals:
    void lastActivePageChanged();
    void connected();
    void disconnected();

private:
    int page_ = 0;
    int previous_ = -1;
    ToolbarImages images_;
};

} // namespace kit
