#pragma once

#include "razero/IData.h"
#include "razero/model/Scripts.h"
#include "settings/ICollection.h"

#include <QObject>

#include <memory>

namespace razero {

// The views' root of one Razero receiver: it owns the data layer and keeps one
// model per area over it. The models are destroyed before the data they watch.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::Scripts* scripts READ scripts CONSTANT)

public:
    Model(std::unique_ptr<IData> data, settings::ICollection& collection);
    ~Model() override;

    model::Scripts* scripts() { return &m_scripts; }

private:
    std::unique_ptr<IData> const m_data;
    model::Scripts m_scripts;
};

} // namespace razero
