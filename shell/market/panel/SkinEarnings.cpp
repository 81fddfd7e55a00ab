/*
 * Keeps a select button in step with the stored style choice and writes a new choice when it is
 * pressed. Both SetupInfo overloads note what is on show and end in LabelRule, which compares it
 * with the Database and has SelectButton draw the outcome. A press goes to SelectButtonClick,
 * which writes the style id and the variant first, because the relabelling that follows reads them
 * back.
 */
#include "shell/market/panel/SkinEarnings.h"

#include "core/store/Database.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "shell/widgets/UIBuilder.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

namespace {

// The earn rules that make a tinted-sprite style selected as a whole.
bool WholeStyleRule(EarnType x) {
    return x == EarnType::HIGH_SCORE || x == EarnType::ATTEMPT || x == EarnType::PLAYED_SKIN;
}

}  // namespace

SkinEarnings* SkinEarnings::Build(engine::Object& parent, engine::Vec2 position, engine::Vec2 size) {
    engine::Object* root = UIBuilder::Element(parent, "SkinEarnings", position, size);
    auto* panel = root->AddComponent<SkinEarnings>();
    // The back sits a little lower than the front, so the button reads as raised.
    panel->selectBtnBack = UIBuilder::Image(*root, "SelectBack", {0, -10}, size, engine::Color::White(),
                                            UIBuilder::RoundedSprite(size, size.y / 2));
    // The back is decoration: it takes no touches, so the strip that shows below the front does
    // not count as part of the button.
    panel->selectBtnBack->SetRaycastTarget(false);
    UIBuilder::ButtonParts b = UIBuilder::Button(*root, "SelectButton", {0, 0}, size, engine::Color::White(), kSelect,
                                                 52, engine::Color::Black());
    panel->selectButton = b.button;
    panel->selectBtnFront = b.image;
    panel->selectBtnText = b.label;
    // The click handler holds a handle instead of the raw pointer, so a click that comes after the
    // panel is destroyed finds null and does nothing.
    engine::Handle<SkinEarnings> self = panel;
    b.button->OnClick().Add([self] {
        if (SkinEarnings* s = self.Get()) s->SelectButtonClick();
    });
    return panel;
}

// Takes playerIndex as it comes, unlike the one-argument overload: -1 here clears the variant left
// by the previous style.
void SkinEarnings::SetupInfo(int id, OrbitType type, int playerIndex, EarnType x, int val) {
    _id = id;
    _type = type;
    _playerIndex = playerIndex;
    _x = x;
    _val = val;
    LabelRule();
}

void SkinEarnings::SetupInfo(int playerIndex) {
    if (playerIndex >= 0) _playerIndex = playerIndex;
    LabelRule();
}

void SkinEarnings::LabelRule() {
    const int x = static_cast<int>(_x);
    if (x < 0 || x > 5) return;
    const bool activeStyle = _id == Database::ActiveSceneStyleID();
    bool chosen;
    // Example: style 7 is active with stored variant 2, and the panel shows style 7 with variant
    // -1. A ColorSprite style under an ATTEMPT rule counts as chosen; otherwise -1 is compared
    // with 2 and the button offers SELECT.
    if (WholeStyleRule(_x) && _type == OrbitType::ColorSprite) chosen = activeStyle;
    else chosen = activeStyle && _playerIndex == Database::PlayerIndexOnActiveStyle();
    if (chosen) SelectButton(kSelected, false);
    else SelectButton(kSelect, true);
}

void SkinEarnings::SelectButton(const std::string& t, bool inter) {
    engine::UIButton* button = selectButton.Get();
    if (button) UIBuilder::SetShown(&button->gameObject(), true);
    // The two colours trade places with the state. With the defaults, SELECT is black on a white
    // plate and SELECTED is white on a black one.
    const engine::Color plate = inter ? bgColorSelectBtn : colorUI;
    const engine::Color label = inter ? colorUI : bgColorSelectBtn;
    if (auto* i = selectBtnFront.Get()) i->SetColor(plate);
    if (auto* i = selectBtnBack.Get()) i->SetColor(plate);
    if (auto* l = selectBtnText.Get()) l->SetColor(label);
    if (button) button->SetInteractable(inter);
    if (auto* l = selectBtnText.Get()) l->SetText(t);
}

std::string SkinEarnings::Label() const {
    const engine::UIText* l = selectBtnText.Get();
    return l ? l->Text() : std::string();
}

bool SkinEarnings::Pressable() const {
    const engine::UIButton* b = selectButton.Get();
    return b && b->Interactable();
}

void SkinEarnings::SelectButtonClick() {
    // This branch returns before the gameManager and variant checks, so it stores _playerIndex
    // unchanged. The button is turned off before the delay starts.
    if (IsForFirstOpen) {
        Database::SetActiveSceneStyleID(_id);
        Database::SetPlayerIndexOnActiveStyle(_playerIndex);
        SelectButton(kSelected, false);
        engine::Handle<SkinEarnings> self = this;
        engine::Tween::DelayedCall(kFirstSelectDelay, [self] {
            if (SkinEarnings* s = self.Get()) s->forFirstSelect.Raise();
        });
        return;
    }
    if (!gameManager.present || !gameManager.present()) return;
    if (_playerIndex == -1) {
        // The catalogue's type for this id wins; the type given to SetupInfo serves only when no
        // styleType callback was handed in.
        const OrbitType kind = gameManager.styleType ? gameManager.styleType(_id) : _type;
        if (kind != OrbitType::ColorSprite) {
            if (AlertDialog* alert = Interface::Alert.Get())
                alert->Show(AlertType::Notification, kCharacterTitle, kCharacterText, kOkay, [] {
                    if (AlertDialog* a = Interface::Alert.Get()) a->Hide();
                    engine::Tween::DelayedCall(kShakeDelay, [] { engine::Tween::Restart(kShakeId, true); });
                });
            return;
        }
        // Replaced before the writes below, so the -1 that stands for no variant is not stored
        // from here.
        _playerIndex = 0;
    }
    Database::SetActiveSceneStyleID(_id);
    Database::SetPlayerIndexOnActiveStyle(_playerIndex);
    // Must follow both writes: LabelRule reads the Database, and run earlier it would compare with
    // the previous choice and still show SELECT.
    SetupInfo(_playerIndex);
    if (gameManager.logSkin) gameManager.logSkin();
    if (gameManager.generateScene) gameManager.generateScene(false, true, false, false, false);
    if (gameManager.shining) gameManager.shining(true);
}

}  // namespace ProjectNembra
