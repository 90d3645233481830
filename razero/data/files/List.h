/*
 * Holds the parser of the file list by value and the list read, the removals and the download
 * through pointers set once, so references handed out stay valid as long as the List does.
 */
#pragma once

#include "razero/data/files/IList.h"
#include "razero/data/files/list/Response.h"

#include <QObject>

#include <memory>

namespace receiver {
class Signals;
}
namespace settings {
class IConnection;
}

namespace razero::data::files {

namespace list {
class Download;
}

class List : public QObject, public IList
{
public:
    // The connection is read at each start of a download, not only here, so it must outlive the
    // List.
    List(receiver::Signals& hub, settings::IConnection& connection);
    ~List() override;

    receiver::data::control::IComplex& complex() override;
    list::IData& data() override;
    receiver::data::control::dynamic::IAction& removeFile() const override;
    receiver::data::control::dynamic::ICycleAction& removeAll() const override;
    list::IDownload& download() override;

private:
    // The parser outlives the read that feeds it.
    list::Response m_response;
    std::unique_ptr<receiver::data::control::IComplex> const m_complex;
    std::unique_ptr<receiver::data::control::dynamic::IAction> const m_removeFile;
    std::unique_ptr<receiver::data::control::dynamic::ICycleAction> const m_removeAll;
    // Held by its concrete type, not by the interface.
    std::unique_ptr<list::Download> const m_download;
};

} // namespace razero::data::files
