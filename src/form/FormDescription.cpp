// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/FormDescription.h"

#include <algorithm>
#include <cmath>

#include "lesson/StepControls.h"

namespace korvanto {

namespace {

// Keeps one fixed table describing each control of the window and answers lookups into it.
// Controls() builds the table through MakeControls on the first call; after that, callers get
// references, pointers or spans into the same constant array. MakeControls first fills in what
// every control has, then patches in what only some have: the visibility link, button, option,
// trail, bar and size limits. The remaining functions are pure: they choose font families by
// language and a caption colour by contrast.
constexpr Color kPaleGreen{192, 255, 192};
constexpr Color kPaleYellow{255, 255, 192};
// The hues of the trails of O, A and B that the boxes switch on.
constexpr Color kPink{255, 128, 255};
constexpr Color kDarkRed{192, 0, 0};
constexpr Color kLightGreen{128, 255, 128};

// The right edge of the band that １回戻す, the step bar and １回転がす cover together: the hint
// beneath it is hidden in decided mode only while it stays inside.
constexpr int kCoveredBandRight = 689;

constexpr BarRange kStepBar{kFirstStep, kLastStep, 1, 1, kFirstStep};
// 30 at the left end, 0 at the right: moving right shortens the pause.
constexpr BarRange kSpeedBar{kSlowestDelay, kFastestDelay, 10, 1, kInitialSpeed};

using K = ControlKind;
using F = FormControl;

// Fills the part common to all controls. ControlSpec is an aggregate, so the values are matched by
// position: the six empty optionals stand for shownBy through accessibleName, and the two limits
// after them take their default 0. A field added or moved in the struct has to be followed here.
ControlSpec Spec(F id, std::string_view name, K kind, FormBox box, std::optional<TextId> caption,
                 Face face, double points, std::optional<Color> back, int tabIndex) {
    return ControlSpec{id,           name,         kind,         box,          caption,
                       face,         points,       back,         tabIndex,     std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
}

// The entries must stand in the order of FormControl, because SpecOf and the lambda below use the
// enumerator's value as the index. Neighbouring boxes may overlap by a pixel: Command4 ends at 240
// + 81 = 321 while HScroll1 starts at 320.
std::array<ControlSpec, kFormControlCount> MakeControls() {
    std::array<ControlSpec, kFormControlCount> c{
        Spec(F::Label1, "Label1", K::Label, {8, 8, 0, 0}, TextId::Label1, Face::Mincho, 20.25,
             kWhite, 18),
        Spec(F::Command3, "Command3", K::PushButton, {8, 40, 89, 33}, TextId::Command3,
             Face::Gothic, 12, kPaleGreen, 4),
        Spec(F::Command1, "Command1", K::PushButton, {104, 40, 121, 33}, TextId::Command1,
             Face::Gothic, 12, kPaleGreen, 0),
        Spec(F::Command4, "Command4", K::PushButton, {240, 40, 81, 33}, TextId::Command4,
             Face::Gothic, 12, kPaleYellow, 5),
        Spec(F::Label3, "Label3", K::Label, {248, 48, 0, 0}, TextId::Label3, Face::Gothic, 14.25,
             std::nullopt, 19),
        Spec(F::HScroll1, "HScroll1", K::ScrollBar, {320, 40, 281, 33}, std::nullopt, Face::Gothic,
             12, std::nullopt, 2),
        Spec(F::Command5, "Command5", K::PushButton, {600, 40, 89, 33}, TextId::Command5,
             Face::Gothic, 12, kPaleYellow, 6),
        Spec(F::Command2, "Command2", K::PushButton, {696, 40, 121, 33}, TextId::Command2,
             Face::Gothic, 12, kPaleYellow, 1),
        Spec(F::Option1_0, "Option1_0", K::OptionButton, {8, 80, 97, 17}, TextId::Option1_0,
             Face::Gothic, 12, kWhite, 7),
        Spec(F::Option1_1, "Option1_1", K::OptionButton, {8, 96, 121, 17}, TextId::Option1_1,
             Face::Gothic, 12, kWhite, 8),
        Spec(F::Option1_2, "Option1_2", K::OptionButton, {8, 112, 121, 17}, TextId::Option1_2,
             Face::Gothic, 12, kWhite, 9),
        Spec(F::Option1_3, "Option1_3", K::OptionButton, {8, 128, 121, 17}, TextId::Option1_3,
             Face::Gothic, 12, kWhite, 10),
        Spec(F::Check1_3, "Check1_3", K::CheckBox, {240, 80, 97, 17}, TextId::Check1_3,
             Face::Gothic, 12, kWhite, 14),
        Spec(F::Check1_1, "Check1_1", K::CheckBox, {344, 80, 97, 17}, TextId::Check1_1,
             Face::Gothic, 12, kDarkRed, 12),
        Spec(F::Check1_2, "Check1_2", K::CheckBox, {448, 80, 97, 17}, TextId::Check1_2,
             Face::Gothic, 12, kLightGreen, 13),
        Spec(F::Check1_0, "Check1_0", K::CheckBox, {552, 80, 97, 17}, TextId::Check1_0,
             Face::Gothic, 12, kPink, 11),
        Spec(F::Label2, "Label2", K::Label, {696, 80, 0, 0}, TextId::Label2, Face::Gothic, 12,
             kWhite, 16),
        Spec(F::HScroll2, "HScroll2", K::ScrollBar, {696, 96, 121, 17}, std::nullopt, Face::Gothic,
             12, std::nullopt, 15),
        Spec(F::Text1, "Text1", K::TextBox, {296, 120, 57, 33}, std::nullopt, Face::Gothic, 14.25,
             std::nullopt, 3),
        Spec(F::Text2, "Text2", K::TextBox, {424, 112, 89, 41}, std::nullopt, Face::Platform, 0,
             std::nullopt, 17),
    };
    const auto at = [&c](F id) -> ControlSpec& { return c[static_cast<std::size_t>(id)]; };
    // Label1, Command3, Label3 and the two text boxes get no shownBy, so the lesson's mode does
    // not switch them.
    at(F::Command1).shownBy = Control::Command1;
    at(F::Command2).shownBy = Control::Command2;
    at(F::Command4).shownBy = Control::Command4;
    at(F::Command5).shownBy = Control::Command5;
    at(F::HScroll1).shownBy = Control::HScroll1;
    at(F::HScroll2).shownBy = Control::HScroll2;
    at(F::Label2).shownBy = Control::Label2;
    at(F::Command1).button = Button::Command1;
    at(F::Command2).button = Button::Command2;
    at(F::Command3).button = Button::Command3;
    at(F::Command4).button = Button::Command4;
    at(F::Command5).button = Button::Command5;
    // Works by arithmetic because the four options are consecutive in FormControl: Option1_0 has
    // the value 8, so i = 2 reaches Option1_2 at 10.
    for (int i = 0; i < 4; ++i) {
        ControlSpec& option = at(static_cast<F>(static_cast<int>(F::Option1_0) + i));
        option.option = i;
        option.shownBy = OptionControl(i);
    }
    // The check boxes are paired by hand, as FormControl lists them in layout order (3, 1, 2, 0)
    // and not by trail. Only the first pair names its type; the others are deduced from it.
    for (const auto& [id, box] : {std::pair{F::Check1_0, TrailBox::O},
                                  {F::Check1_1, TrailBox::A},
                                  {F::Check1_2, TrailBox::B},
                                  {F::Check1_3, TrailBox::Dotted}}) {
        at(id).trail = box;
        // Relies on the Check1 entries of Control being consecutive and in the order of TrailBox.
        at(id).shownBy =
            static_cast<Control>(static_cast<int>(Control::Check1_0) + static_cast<int>(box));
    }
    at(F::HScroll1).bar = kStepBar;
    at(F::HScroll1).accessibleName = TextId::StepBarName;
    at(F::HScroll2).bar = kSpeedBar;
    at(F::HScroll2).accessibleName = TextId::SpeedBarName;
    // At zoom 1 this leaves the hint 689 - 248 = 441 pixels. The limit is the right edge of
    // Command5, 600 + 89, so moving that button means changing the constant too.
    at(F::Label3).rightLimit = kCoveredBandRight;
    // The speed bar's caption reaches no further under the bar than the Japanese one does.
    at(F::Label2).bottomLimit = at(F::HScroll2).box.top + 2;
    return c;
}

const std::array<ControlSpec, kFormControlCount>& Controls() {
    // A local static is built once, at first use, even with several threads calling, and does not
    // depend on the initialisation order of other source files.
    static const std::array<ControlSpec, kFormControlCount> controls = MakeControls();
    return controls;
}

// The first two entries are the Japanese and the Latin name of the same font, as a system may know
// it by either.
constexpr std::string_view kGothicFamilies[] = {
    "ＭＳ Ｐゴシック", "MS PGothic",   "Hiragino Kaku Gothic ProN", "Hiragino Sans", "Yu Gothic UI",
    "Meiryo",          "IPAPGothic",   "Noto Sans CJK JP",          "Noto Sans JP",  "IPAGothic",
    "VL PGothic",      "TakaoPGothic", "Droid Sans Fallback"};
constexpr std::string_view kMinchoFamilies[] = {
    "ＭＳ Ｐ明朝",   "MS PMincho", "Hiragino Mincho ProN",
    "Yu Mincho",     "IPAPMincho", "Noto Serif CJK JP",
    "Noto Serif JP", "IPAMincho",  "TakaoPMincho"};
constexpr std::string_view kPlatformFamilies[] = {"system-ui", "-apple-system", "Segoe UI",
                                                  "Roboto",    "Noto Sans",     "DejaVu Sans"};

// The sRGB transfer curve undone: a component of 0 to 255 becomes linear light from 0 to 1. It is
// linear near black and a power above that: 10 gives about 0.003, 192 about 0.527.
double Linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::span<const ControlSpec> ControlSpecs() {
    return Controls();
}

const ControlSpec& SpecOf(FormControl control) {
    return Controls()[static_cast<std::size_t>(control)];
}

// Compares the whole name, case included. The pointer leads into the shared table, so the caller
// does not own it.
const ControlSpec* SpecNamed(std::string_view name) {
    for (const ControlSpec& spec : Controls()) {
        if (spec.name == name) {
            return &spec;
        }
    }
    return nullptr;
}

// Inverts the table: slot n receives the control whose tabIndex is n. The indices must be 0 to 19,
// each used once; a duplicate would overwrite one slot and leave another at Label1. All twenty
// controls are in the result, so slots 3 and 16 to 19 hold text boxes and labels.
std::array<FormControl, kFormControlCount> TabOrder() {
    std::array<FormControl, kFormControlCount> order{};
    for (const ControlSpec& spec : Controls()) {
        order[static_cast<std::size_t>(spec.tabIndex)] = spec.id;
    }
    return order;
}

bool IsPlatformFace(Face face, Language language) {
    return face == Face::Platform || language != Language::Default();
}

std::span<const std::string_view> FaceFamilies(Face face, Language language) {
    // Tested first, so that the choice below is only between Mincho and Gothic in the default
    // language.
    if (IsPlatformFace(face, language)) {
        return kPlatformFamilies;
    }
    // Both arms are converted to a span explicitly, because arrays of different lengths have no
    // common type.
    return face == Face::Mincho ? std::span<const std::string_view>(kMinchoFamilies)
                                : std::span<const std::string_view>(kGothicFamilies);
}

// The weights add up to 1, so white gives 1. The dark red {192, 0, 0} gives 0.2126 * 0.527, about
// 0.112.
double RelativeLuminance(Color color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

// The order of the arguments does not matter: the lighter colour goes on top, giving 1 for equal
// colours up to 21 for black and white. The 0.05 also keeps the divisor above zero for black.
double ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tie goes to black. On the dark red, black reaches about 3.2 and white about 6.5, so its
// caption is white; the other back colours in the table get black.
Color ReadableTextOn(Color back) {
    return ContrastRatio(kBlack, back) >= ContrastRatio(kWhite, back) ? kBlack : kWhite;
}

}  // namespace korvanto
