/*
 * Owns the settings collection and builds the view models on top of it, each from the branch it
 * needs. The two public constructors only choose the file and delegate to the private one. The
 * family tests combine the stored protocol with a flag held in memory.
 */
#include "settings/Model.h"

#include "settings/Collection.h"

namespace settings {

Model::Model()
    : Model(std::make_unique<Collection>())
{
}

Model::Model(QString const& filePath)
    : Model(std::make_unique<Collection>(filePath))
{
}

// The collection is declared first, so it exists when the models take their branches from it and
// is destroyed after them. Keep that order when adding a model.
Model::Model(std::unique_ptr<ICollection> collection)
    : collection_(std::move(collection))
    , language_(collection_->common())
    , mainToolbar_(collection_->mainToolbar(), collection_->connection().source())
    , terminal_(collection_->terminal())
    , about_(collection_->about(), collection_->connection().receiverProtocol(), collection_->common().terminalMode())
    , pages_(collection_->pages())
    , appWnd_(collection_->appWnd())
    , satSystems_(collection_->satellites())
{
    // Emitting the signals of this object is enough to tell the tool bar model; the emitter need
    // not know it.
    connect(this, &Model::connected, &mainToolbar_, &model::MainToolbar::connected);
    connect(this, &Model::disconnected, &mainToolbar_, &model::MainToolbar::disconnected);
}

Model::~Model() = default;

ICollection& Model::collection()
{
    return *collection_;
}

model::Language* Model::language()
{
    return &language_;
}

model::MainToolbar* Model::mainToolbar()
{
    return &mainToolbar_;
}

model::Terminal* Model::terminal()
{
    return &terminal_;
}

model::About* Model::about()
{
    return &about_;
}

model::Pages* Model::pages()
{
    return &pages_;
}

model::AppWnd* Model::appWnd()
{
    return &appWnd_;
}

model::satellites::Systems* Model::satSystems()
{
    return &satSystems_;
}

void Model::setTerminalMode(bool inForce)
{
    // The stored protocol is left alone, so the family tests answer from it again once the flag is
    // false.
    terminalMode_ = inForce;
}

bool Model::isRazero() const
{
    // The protocol is asked for on each call. With 0 stored and the flag off this is true and
    // isRazeroModem() is false; with 2 stored both are false.
    return !terminalMode_ && collection_->connection().receiverProtocol().last().value() == connection::IReceiverProtocol::Razero;
}

bool Model::isRazeroModem() const
{
    return !terminalMode_ && collection_->connection().receiverProtocol().last().value() == connection::IReceiverProtocol::RazeroModem;
}

bool Model::isJevano() const
{
    return false;
}

bool Model::isZavo() const
{
    return false;
}

} // namespace settings
