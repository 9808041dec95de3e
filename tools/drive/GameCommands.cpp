#include "drive/Gallery.hpp"
#include "drive/Script.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/audio/SoundOutput.hpp"
#include "runtime/scene/Scenes.hpp"

namespace drive {
namespace {

using Tolvane::ServiceLocator;

void LoadScene(Game& game, Arguments& arguments) {
    rt::LoadScene(arguments.Text());
    game.Step();
}

void ShowGallery(Game& game, Arguments&) {
    if (!rt::HasScene("Gallery")) rt::RegisterScene("Gallery", BuildGallery);
    rt::LoadScene("Gallery");
    game.Step();
}

void Give(Game&, Arguments& arguments) {
    const int amount = static_cast<int>(arguments.Number());
    const std::string currency = arguments.Word();
    auto& wallet = ServiceLocator::Resolve<Tolvane::StoreManager>();
    if (currency == "coins") {
        wallet.AddCoins(amount);
    } else if (currency == "gems") {
        wallet.AddGems(amount);
    } else {
        throw Failure("there are only coins and gems");
    }
}

void Record(Game&, Arguments& arguments) { rt::Global<rt::audio::SoundOutput>().Record(arguments.Text()); }

}  // namespace

Commands GetGameCommands() {
    return {
        {"scene NAME", "go straight to a scene, once the start-up is over", LoadScene},
        {"gallery", "show every widget of the kit", ShowGallery},
        {"give AMOUNT coins|gems", "add to the wallet", Give},
        {"record FILE", "write the sound from now on into a WAV file", Record},
    };
}

}  // namespace drive
