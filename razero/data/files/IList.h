#pragma once

namespace receiver::data::control {
class IComplex;
namespace dynamic {
class IAction;
class ICycleAction;
} // namespace dynamic
} // namespace receiver::data::control

namespace razero::data::files {

namespace list {
class IData;
class IDownload;
} // namespace list

// The files stored in the receiver: the list, removal of one or of all
// files, and the download of a file over the network.
class IList
{
public:
    virtual ~IList() = default;

    virtual receiver::data::control::IComplex& complex() = 0;
    virtual list::IData& data() = 0;
    // Removes the file named by the parameter (Latin-1 bytes).
    virtual receiver::data::control::dynamic::IAction& removeFile() const = 0;
    // Removes one file per execute() while its caller walks the names.
    virtual receiver::data::control::dynamic::ICycleAction& removeAll() const = 0;
    virtual list::IDownload& download() = 0;
};

} // namespace razero::data::files
