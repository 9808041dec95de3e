/*
 * Assembles the node trees of units, statues and mines from components. The helpers stack up:
 * `AddFigure` gives a node its body and rig, `AddWalker` adds collider, movement and behaviour
 * tree, `AddMortal` adds health, booster aura and corpse, and `AddSoldier` adds the unit's own
 * class around that. A builder picks the layer it needs, passes a `Figure`, then adjusts what
 * differs. `ListUnitTemplates` hands the builders out by entity type, while `BuildStatue` and
 * `BuildMine` also take a side.
 */
#include "engine/entities/UnitTemplates.hpp"

#include "engine/behavior/CommonBehavior.hpp"
#include "engine/behavior/HasBehavior.hpp"
#include "engine/collision/Colliders.hpp"
#include "engine/components/BeatenComponent.hpp"
#include "engine/components/CollisionDetector.hpp"
#include "engine/components/DamageDealer.hpp"
#include "engine/components/DamageReceiver.hpp"
#include "engine/components/DuelLink.hpp"
#include "engine/components/Engagement.hpp"
#include "engine/components/FactionComponent.hpp"
#include "engine/components/GoldSpawnable.hpp"
#include "engine/components/HasBody.hpp"
#include "engine/components/HasBoosterEffect.hpp"
#include "engine/components/Health.hpp"
#include "engine/components/KillTrigger.hpp"
#include "engine/components/Mining.hpp"
#include "engine/components/Move.hpp"
#include "engine/components/PointComponent.hpp"
#include "engine/components/Shootable.hpp"
#include "engine/components/Soldiering.hpp"
#include "engine/components/Towering.hpp"
#include "engine/components/Updater.hpp"
#include "engine/components/Whereabouts.hpp"
#include "engine/entities/Archer.hpp"
#include "engine/entities/ArcherTower.hpp"
#include "engine/entities/Boss.hpp"
#include "engine/entities/Catapult.hpp"
#include "engine/entities/CorpseTemplate.hpp"
#include "engine/entities/Giant.hpp"
#include "engine/entities/Healer.hpp"
#include "engine/entities/Mine.hpp"
#include "engine/entities/Miner.hpp"
#include "engine/entities/Minion.hpp"
#include "engine/entities/Spear.hpp"
#include "engine/entities/Statue.hpp"
#include "engine/entities/Sword.hpp"
#include "engine/entities/UnitEffects.hpp"
#include "engine/entities/Wizard.hpp"
#include "engine/ui/GoldLabel.hpp"
#include "engine/ui/HealthBar.hpp"
#include "runtime/behavior/BehaviorTree.hpp"
#include "runtime/render/Sprite.hpp"
#include "runtime/rig/Rig.hpp"

namespace Tolvane::Engine {

namespace {

// Figures are drawn in layer 0.
constexpr int kGroundLayer = -1;
constexpr int kEffectLayer = 1;

constexpr rt::Color kHurtTint = rt::Color::Hex(0xff8878);

/// What sets the body of one kind of unit apart.
struct Figure {
    // Also goes to `CorpseTemplate`, so a unit and its corpse are made from the same rig name.
    const char* rig;
    const char* tree;
    // Places the chest effects and the health bar and sizes the aura. The collider does not follow
    // it: `AddWalker` picks that by `isLarge` alone.
    float height = 1.9f;
    bool isLarge = false;
};

// Needs the `HasBody` that `AddFigure` adds, so effects and health bars can be attached only after
// it has run.
rt::Node& BodyOf(const rt::Node& node) { return *node.Get<HasBody>().Body; }

// Returns the emitter so that a caller can keep it, trigger it or change what is set here, such as
// the layer. `at` is relative to `parent`.
rt::ParticleEmitter& AddEffect(rt::Node& parent, std::string name, rt::ParticleStyle style, rt::Vec2 at) {
    rt::Node& node = parent.AddChild(std::move(name));
    node.position = at;
    auto& effect = node.Add<rt::ParticleEmitter>(style);
    effect.layer = kEffectLayer;
    return effect;
}

/// Plays `effect` at each "hit" event of the animations whose names begin with `prefix`.
void PlayOnHit(const rt::Node& node, std::string_view prefix, rt::ParticleEmitter& effect) {
    rt::Rig& rig = node.Get<RigAnimation>().GetRig();
    // `prefix` is captured as a view, without its characters, so it must outlive the rig; the
    // builders pass literals. The animation is looked up when the event arrives, so one
    // subscription serves every animation that matches: "Magic" would match "Magic2" as well.
    rig.onEvent.Add(effect, [&rig, &effect, prefix](std::string_view) {
        if (rig.GetAnimation().starts_with(prefix)) effect.Play();
    });
}

// An updater runs its callbacks newest first, so the body, added early, is projected after the unit has moved.
void AddFigure(rt::Node& node, std::string_view rig, FactionType side = FactionType::kUnknown, std::string skin = {}) {
    node.Add<Updater>();
    node.Add<FactionComponent>(side);
    node.Add<DuelLink>();
    rt::Node& body = node.AddChild("Body");
    node.Add<HasBody>(body);
    node.Add<RigAnimation>(body.AddChild("Figure").Add<rt::Rig>(rig), std::move(skin));
    node.Add<Shootable>();
    node.Add<CollisionDetector>();
}

// Call after `AddFigure`, since the body and the rig are looked up here. `barSize` holds the bar's
// width in x and the height it hangs at in y, and `AddHealthBar` takes them the other way round.
// Each `onTakeDame` plays all of `hitEffects` and flashes the rig.
template <typename... Effects>
void AddHealth(rt::Node& node, rt::Vec2 barSize, Effects&... hitEffects) {
    node.Add<DamageReceiver>();
    auto& health = node.Add<Health>(AddHealthBar(BodyOf(node), barSize.y, barSize.x));
    (health.onTakeDame.Add(hitEffects, &rt::ParticleEmitter::Play), ...);
    rt::Rig& rig = node.Get<RigAnimation>().GetRig();
    health.onTakeDame.Add(rig, [&rig] { rig.Flash(kHurtTint); });
}

template <typename Dealer>
void AddWalker(rt::Node& node, const Figure& figure) {
    // No side is given, so walkers start out as `kUnknown`; of the builders here, only the
    // statue's passes one.
    AddFigure(node, figure.rig);
    if (figure.isLarge) {
        AddCollider(node, ColliderKind::kUnit, {1.2f, 1.6f}, {0, 0.7f});
    } else {
        AddCollider(node, ColliderKind::kUnit, {0.6f, 1}, {0, 0.5f});
    }
    node.Add<Move>();
    node.Add<Whereabouts>();
    node.Add<Dealer>();
    node.Add<Engagement>();
    node.Add<rt::BehaviorTree>(figure.tree);
    node.Add<HasBehavior>();
    node.Add<CommonBehavior>();
}

/// A walker that belongs to the field army: it can be hurt, boosted and thrown, and it leaves a corpse.
template <typename Dealer, typename Corpse = Dropper>
void AddMortal(rt::Node& node, const Figure& figure) {
    constexpr float kBarClearance = 0.25f;
    AddWalker<Dealer>(node, figure);
    rt::Node& body = BodyOf(node);
    // For the default height of 1.9 the chest is at 0.95 and the bar at 1.9 + 0.25 = 2.15.
    const rt::Vec2 chest{0, figure.height / 2};
    AddHealth(node, {figure.isLarge ? 1.4f : 0.8f, figure.height + kBarClearance},
              AddEffect(body, "Flash", UnitEffects::HitFlash(), chest),
              AddEffect(body, "Sparks", UnitEffects::HitSparks(), chest));
    node.Add<HasBoosterEffect>(AddEffect(body, "Aura", UnitEffects::BoosterAura(figure.height), chest));
    // Large figures go without it, so code that looks for a `BeatenComponent` must allow for none.
    if (!figure.isLarge) node.Add<BeatenComponent>();
    node.Add<PointComponent>();
    node.Add<Corpse>(CorpseTemplate(figure.rig));
    node.Add<CountDown>();
}

// Adds the unit's class before the shared components and returns it, so that a builder can fill in
// fields such as `attackEffect` once the body exists.
template <typename Unit, typename Dealer, typename Corpse = Dropper>
Unit& AddSoldier(rt::Node& node, const Figure& figure) {
    auto& unit = node.Add<Unit>();
    AddMortal<Dealer, Corpse>(node, figure);
    node.Add<Soldiering>();
    return unit;
}

/// The dust of a heavy blow `reach` in front of the unit, with the ring that goes with it.
rt::ParticleEmitter& AddBlow(rt::Node& node, std::string name, float reach, float radius) {
    auto& dust = AddEffect(BodyOf(node), std::move(name), UnitEffects::BlowDust(radius), {reach, 0});
    // The ring is a child of the dust, at the same spot, and is moved from the effect layer to
    // beneath the figures.
    AddEffect(dust.GetNode(), "Ring", UnitEffects::Shockwave(radius), {}).layer = kGroundLayer;
    return dust;
}

// Miners skip `AddSoldier` and so have no `Soldiering`; they get `Mining` instead.
void BuildMiner(rt::Node& node) {
    node.Add<Miner>().addGoldText = GoldLabelTemplate();
    AddMortal<MeleeDamageDealer>(node, {"Rigs/miner", "Trees/miner", 1.8f});
    node.Add<Mining>().speedEffect = AddEffect(BodyOf(node), "GoldRush", UnitEffects::GoldRush(), {0, 0.9f});
    PlayOnHit(node, "Working", AddEffect(BodyOf(node), "Chips", UnitEffects::GoldChips(), {0.9f, 0.3f}));
}

void BuildSword(rt::Node& node) { AddSoldier<Sword, MeleeDamageDealer>(node, {"Rigs/sword", "Trees/melee"}); }

void BuildArcher(rt::Node& node) { AddSoldier<Archer, RangeDamageDealer>(node, {"Rigs/archer", "Trees/archer"}); }

void BuildSpear(rt::Node& node) {
    AddSoldier<Spear, MeleeDamageDealer>(node, {"Rigs/spear", "Trees/melee", 2});
    // `Shootable` comes from `AddFigure`, so this has to follow `AddSoldier`.
    node.Get<Shootable>().DefensePercent = 10;
}

void BuildSpearLegend(rt::Node& node) {
    AddSoldier<Spear, MeleeDamageDealer>(node, {"Rigs/spear_legend", "Trees/melee", 2.3f});
    // The legend shares the class and the tree of the ordinary spear and differs in rig, height
    // and twice the defence, 20 against 10.
    node.Get<Shootable>().DefensePercent = 20;
}

void BuildMinion(rt::Node& node) { AddSoldier<Minion, MeleeDamageDealer>(node, {"Rigs/minion", "Trees/melee", 1.2f}); }

void BuildWizard(rt::Node& node) {
    AddSoldier<Wizard, RangeDamageDealer>(node, {"Rigs/wizard", "Trees/wizard", 2.1f});
    const rt::ParticleStyle magic = UnitEffects::Conjuring(rt::Color::Hex(0xb07cff));
    PlayOnHit(node, "Magic", AddEffect(BodyOf(node), "Conjuring", magic, {0.9f, 0.9f}));
}

void BuildHealer(rt::Node& node) {
    AddSoldier<Healer, RangeDamageDealer>(node, {"Rigs/healer", "Trees/healer"});
    const rt::ParticleStyle blessing = UnitEffects::Conjuring(rt::Color::Hex(0x7cf09a));
    PlayOnHit(node, "Healing", AddEffect(BodyOf(node), "Conjuring", blessing, {0.4f, 1.5f}));
}

void BuildGiant(rt::Node& node) {
    auto& giant = AddSoldier<Giant, MeleeDamageDealer>(node, {"Rigs/giant", "Trees/melee", 3.4f, true});
    giant.attackEffect = AddBlow(node, "Blow", 2.2f, 2.5f);
}

void BuildBoss(rt::Node& node) {
    auto& boss = AddSoldier<Boss, MeleeDamageDealer, BossDropper>(node, {"Rigs/boss", "Trees/melee", 3.9f, true});
    boss.attackEffect = AddBlow(node, "Blow", 2.6f, 2);
    boss.footEffect = AddBlow(node, "Stomp", 0.6f, 4);
}

void BuildCatapult(rt::Node& node) {
    // Being large at a height of only 2, it gets the wide bar at 2.25, the large collider and no
    // `BeatenComponent`.
    AddSoldier<Catapult, RangeDamageDealer>(node, {"Rigs/catapult", "Trees/archer", 2, true});
}

void BuildArcherTower(rt::Node& node) {
    // The tower stops at `AddWalker`: it gets no health, aura, corpse or `PointComponent`. The
    // figure's height is left at its default, since `AddWalker` does not read it.
    node.Add<ArcherTower>();
    AddWalker<RangeDamageDealer>(node, {"Rigs/archer_tower", "Trees/tower"});
    node.Add<Towering>();
}

}  // namespace

void BuildStatue(rt::Node& node, FactionType side, StatueFall fall) {
    constexpr const char* kRig = "Rigs/statue";
    const bool isEnemy = side == FactionType::kEnemy;
    auto& statue = node.Add<Statue>();
    statue.addGoldText = GoldLabelTemplate();
    // Any side but the enemy's gets the "Level0" skin.
    AddFigure(node, kRig, side, isEnemy ? "statue1" : "Level0");
    AddCollider(node, ColliderKind::kStatue, {1.6f, 2}, {0, 0.5f});
    node.Add<GoldSpawnable>();

    rt::Node& body = BodyOf(node);
    // Mirrors the body only; the collider was added to the node itself and keeps its offset.
    if (isEnemy) body.scale.x = -1;
    AddHealth(node, {2.2f, 5}, AddEffect(body, "Chips", UnitEffects::StoneChips(), {0, 1.3f}));
    statue.sunBeam = AddEffect(body, "SunBeam", UnitEffects::SunBeam(), {});
    statue.sunBeam->prewarm = true;
    statue.sunBeam->layer = kGroundLayer;  // In front, it would bleach the statue.

    if (fall == StatueFall::kBringsBoss) {
        node.Add<StatueBossDropper>(CorpseTemplate(kRig));
    } else {
        node.Add<StatueDropper>(CorpseTemplate(kRig));
    }
}

void BuildMine(rt::Node& node, FactionType side) {
    auto& mine = node.Add<Mine>();
    // The mine has no `FactionComponent`; this flag holds its side, and any side other than
    // `kAlly` counts as not allied.
    mine.IsFromAlly = side == FactionType::kAlly;
    node.Add<Updater>();
    AddCollider(node, ColliderKind::kZone, {1.4f, 14});  // Across all lanes, so that no miner can miss it.

    rt::Node& body = node.AddChild("Body");
    node.Add<HasBody>(body);
    body.Add<rt::DrawGroup>();
    body.Add<rt::Sprite>("Textures/Figures/mine_rock");
    // A node of its own, with the glitter as its child, so that gold and glitter can be handled
    // apart from the rock.
    mine.Gold = body.AddChild("Gold");
    mine.Gold->Add<rt::Sprite>("Textures/Figures/mine_gold");
    AddEffect(*mine.Gold, "Glitter", UnitEffects::Glitter(), {0, 0.6f}).playOnEnable = true;
}

std::vector<EntitySerializableClass> ListUnitTemplates() {
    const auto entry = [](EntityType type, rt::Builder build) {
        return EntitySerializableClass{type, {std::string(rt::EnumName(type)), std::move(build)}};
    };
    using enum EntityType;
    // A builder receives nothing but the node, so the statue's entry wraps `BuildStatue` and fixes
    // the side to `kAlly` and the fall to its default, `kEndsLevel`.
    return {entry(kMiner, BuildMiner),
            entry(kSword, BuildSword),
            entry(kArcher, BuildArcher),
            entry(kSpear, BuildSpear),
            entry(kWizard, BuildWizard),
            entry(kGiant, BuildGiant),
            entry(kArcherTower, BuildArcherTower),
            entry(kMinion, BuildMinion),
            entry(kBoss, BuildBoss),
            entry(kSpearLegend, BuildSpearLegend),
            entry(kHealer, BuildHealer),
            entry(kCatapult, BuildCatapult),
            entry(kStatue, [](rt::Node& node) { BuildStatue(node, FactionType::kAlly); })};
}

}  // namespace Tolvane::Engine
