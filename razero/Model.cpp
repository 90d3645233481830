#include "razero/Model.h"

namespace razero {

Model::Model(std::unique_ptr<IData> data, settings::ICollection& /*collection*/)
    : m_data(std::move(data))
    , m_scripts(m_data->scripts())
{
}

Model::~Model() = default;

} // namespace razero
