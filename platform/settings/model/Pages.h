/*
 * Declares one integer property for each tabbed page, with its change signal, over settings owned
 * elsewhere. The object holds no index of its own, so a getter returns what the setting holds at
 * that moment.
 */
#pragma once

#include "settings/IPages.h"

#include <QObject>

namespace settings::model {

// The tab shown last on each page made of tabs; every change is stored.
class Pages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(int receiverParams READ receiverParams WRITE setReceiverParams NOTIFY receiverParamsChanged)
    Q_PROPERTY(int logfiles READ logfiles WRITE setLogfiles NOTIFY logfilesChanged)
    Q_PROPERTY(int tools READ tools WRITE setTools NOTIFY toolsChanged)
    Q_PROPERTY(int satellites READ satellites WRITE setSatellites NOTIFY satellitesChanged)

public:
    // The values are looked up once, here, and must outlive this object.
    explicit Pages(IPages& settings);

    int menu() const;
    void setMenu(int index);
    int receiverParams() const;
    void setReceiverParams(int index);
    int logfiles() const;
    void setLogfiles(int index);
    int tools() const;
    void setTools(int index);
    int satellites() const;
    void setSatellites(int index);

signals:
    // These signals come from the setters; a value changed directly in the settings is not
    // announced by this class.
    void menuChanged();
    void receiverParamsChanged();
    void logfilesChanged();
    void toolsChanged();
    void satellitesChanged();

private:
    ISettingValue<int>& menu_;
    ISettingValue<int>& receiverParams_;
    ISettingValue<int>& logfiles_;
    ISettingValue<int>& tools_;
    ISettingValue<int>& satellites_;
};

} // namespace settings::model
