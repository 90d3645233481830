#pragma once

#include "settings/Connection.h"
#include "settings/ICollection.h"
#include "settings/Storage.h"

namespace settings {

// The settings of the program, kept in one private INI file.
class Collection final : public ICollection
{
public:
    // The per-user settings file.
    Collection();
    // Another file, for example a throw-away one.
    explicit Collection(QString const& filePath);
    ~Collection() override;

    Collection(Collection const&) = delete;
    Collection& operator=(Collection const&) = delete;

    IConnection& connection() override;

    // Writes what is pending to the file now.
    void sync();
    QString const& filePath() const;

private:
    Storage storage_;
    Connection connection_;
};

} // namespace settings
