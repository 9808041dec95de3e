#include "drive/Gallery.hpp"
#include "drive/Script.hpp"
#include "foundation/player/StoreManager.hpp"
#include "foundation/services/ServiceLocator.hpp"
#include "runtime/audio/SoundOutput.hpp"
#include "runtime/scene/Scenes.hpp"
#include "sdk/ads/LocalAdMediation.hpp"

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

void SetAdConduct(Game&, Arguments& arguments) {
    const std::string mood = arguments.Word();
    if (mood != "work" && mood != "empty" && mood != "broken") throw Failure("ads work, are empty or are broken");
    auto& mediation = rt::Global<sdk::LocalAdMediation>();
    mediation.conduct.load = mood == "empty" ? sdk::Reply::Fail : sdk::Reply::Succeed;
    mediation.conduct.show = mood == "broken" ? sdk::Reply::Fail : sdk::Reply::Succeed;
    if (mood == "empty") mediation.DropLoadedAds();
}

void Record(Game&, Arguments& arguments) { rt::Global<rt::audio::SoundOutput>().Record(arguments.Text()); }

}  // namespace

Commands GetGameCommands() {
    return {
        {"scene NAME", "go straight to a scene, once the start-up is over", LoadScene},
        {"gallery", "show every widget of the kit", ShowGallery},
        {"give AMOUNT coins|gems", "add to the wallet", Give},
        {"ads work|empty|broken", "let the ad network work, have no ad, or fail to show one", SetAdConduct},
        {"record FILE", "write the sound from now on into a WAV file", Record},
    };
}

}  // namespace drive
