// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "recording/PictureLog.h"
#include "recording/RecordingSurface.h"

namespace korvanto {
namespace {

using Op = SurfaceCall::Op;

// Tests PictureLog, which passes calls on to one surface and can later replay the picture onto
// another. Replayed plays the log into a fresh RecordingSurface, so the calls it returns come from
// the replay alone and not from the live drawing that reached the fixture's surface. Drawn narrows
// that list to the marks themselves, and an empty result means that nothing of the picture was
// kept.
std::vector<SurfaceCall> Replayed(const PictureLog& log) {
    RecordingSurface target;
    log.Replay(target);
    return target.calls();
}

// The drawing calls of a replay, without the pen and text settings around them.
std::vector<SurfaceCall> Drawn(const PictureLog& log) {
    std::vector<SurfaceCall> drawn;
    for (const SurfaceCall& call : Replayed(log)) {
        if (call.op == Op::DrawLine || call.op == Op::FillBox || call.op == Op::DrawArc ||
            call.op == Op::DrawDot || call.op == Op::PrintText) {
            drawn.push_back(call);
        }
    }
    return drawn;
}

const Color kRed{255, 0, 0};
const Color kGreen{0, 255, 0};

class PictureLogTest : public ::testing::Test {
  protected:
    // Every test starts from this state: one green box in the persistent layer, drawn with pen 4,
    // then persistent mode off and the pen back at 1.
    PictureLogTest() {
        log.SetScale(-1, 6, 15, -2);
        log.SetBackground(kWhite);
        log.SetPenWidth(4);
        log.SetPersistent(true);
        log.FillBox(-1, 0, 15, -2, kGreen);  // the ground, kept in the layer
        log.SetPersistent(false);
        log.SetPenWidth(1);
    }

    // Declared before the log, which is constructed with it.
    RecordingSurface shown;
    PictureLog log{shown};
};

TEST_F(PictureLogTest, PassesEveryCallOn) {
    log.DrawLine(0, 0, 1, 1, kRed);
    log.Clear();
    log.Repaint();
    // The one box is the constructor's, which shows that calls made in persistent mode are passed
    // on too.
    EXPECT_EQ(shown.callsOf(Op::FillBox).size(), 1u);
    EXPECT_EQ(shown.callsOf(Op::DrawLine).size(), 1u);
    EXPECT_EQ(shown.callsOf(Op::Clear).size(), 1u);
    EXPECT_EQ(shown.callsOf(Op::Repaint).size(), 1u);
    EXPECT_EQ(log.ClientWidth(), shown.ClientWidth());
}

TEST_F(PictureLogTest, ReplaysTheScaleTheBackgroundAndTheLayerThenTheFrame) {
    log.SetPenWidth(10);
    log.DrawDot(3, 1, kRed);
    log.SetPenWidth(1);
    const std::vector<SurfaceCall> calls = Replayed(log);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], SurfaceCall(Op::SetScale, {-1, 6, 15, -2}));
    EXPECT_EQ(calls[1], SurfaceCall(Op::SetBackground, {}, kWhite));
    EXPECT_EQ(Drawn(log), (std::vector<SurfaceCall>{
                              SurfaceCall(Op::FillBox, {-1, 0, 15, -2}, kGreen),
                              SurfaceCall(Op::DrawDot, {3, 1}, kRed),
                          }));
    // Each drawing with the pen it was drawn with, and the pen left at 1.
    std::vector<double> pens;
    for (const SurfaceCall& call : calls) {
        if (call.op == Op::SetPenWidth) {
            pens.push_back(call.numbers.at(0));
        }
    }
    // 4 belongs to the box, 10 to the dot, and the last 1 is the pen left behind. The
    // constructor's pen 1 between them is missing because nothing was drawn with it.
    EXPECT_EQ(pens, (std::vector<double>{4, 10, 1}));
}

TEST_F(PictureLogTest, AClearLeavesTheLayerAndAClearInPersistentModeNothing) {
    log.DrawLine(0, 0, 1, 1, kRed);
    log.Clear();
    EXPECT_EQ(Drawn(log),
              (std::vector<SurfaceCall>{SurfaceCall(Op::FillBox, {-1, 0, 15, -2}, kGreen)}));
    // In persistent mode the clear empties the layer as well, so the green box goes too.
    log.SetPersistent(true);
    log.Clear();
    log.SetPersistent(false);
    EXPECT_TRUE(Drawn(log).empty());
    // Drawn outside persistent mode, so the next clear drops it and falls back to the layer. The
    // box would return here if the layer still held it.
    log.DrawLine(0, 0, 1, 1, kRed);
    log.Clear();
    EXPECT_TRUE(Drawn(log).empty()) << "the layer was emptied";
}

TEST_F(PictureLogTest, ANewBackgroundOrForgettingEmptiesBothPictures) {
    log.DrawLine(0, 0, 1, 1, kRed);
    log.SetBackground(kBlack);
    EXPECT_TRUE(Drawn(log).empty());
    // Index 1 because a replay sets the scale first and the background second.
    EXPECT_EQ(Replayed(log).at(1), SurfaceCall(Op::SetBackground, {}, kBlack));
    // Puts a line into the layer so that Forget has something there to drop. The clear after it
    // removes only the frame and could not hide a line left in the layer.
    log.SetPersistent(true);
    log.DrawLine(0, 0, 1, 1, kRed);
    log.SetPersistent(false);
    log.Forget();
    log.Clear();
    EXPECT_TRUE(Drawn(log).empty());
}

TEST_F(PictureLogTest, TextKeepsItsColourFaceSizeAndPlace) {
    log.SetTextColor(kRed);
    log.SetFontSize(20);
    log.SetFontName("メイリオ");
    log.SetTextPosition(2.1f, 0);
    log.PrintText("O");
    // Settings are stored with each text as it is printed, so the red and the position (2.1, 0)
    // must survive both of these changes.
    log.SetTextColor(kGreen);  // after the text: changes nothing of it
    log.SetTextPosition(9, 9);
    const std::vector<SurfaceCall> calls = Replayed(log);
    // The five calls that belong to the text. The replay makes one more call after them, which the
    // slice leaves out.
    const std::vector<SurfaceCall> tail(calls.end() - 6, calls.end() - 1);
    EXPECT_EQ(tail, (std::vector<SurfaceCall>{
                        SurfaceCall(Op::SetTextColor, {}, kRed),
                        SurfaceCall(Op::SetFontSize, {20}),
                        SurfaceCall(Op::SetFontName, {}, {}, "メイリオ"),
                        SurfaceCall(Op::SetTextPosition, {2.1f, 0}),
                        SurfaceCall(Op::PrintText, {}, {}, "O"),
                    }));
}

// Restored onto another surface (the window's at a new pixel ratio), the picture goes on there
// as on the first: the same frame, the same layer under the next clear, the same pen and text.
TEST_F(PictureLogTest, RestoredTheLayerStaysALayerAndTheNextCallsDrawAsBefore) {
    log.DrawLine(0, 0, 1, 1, kRed);  // the frame
    log.SetPersistent(true);
    log.SetPenWidth(3);
    log.DrawArc(2, 0, 2, kRed, 0, 1);  // into the layer, after a call of the frame
    log.SetPersistent(false);
    log.SetTextColor(kGreen);
    log.SetFontSize(14);
    log.SetTextPosition(5, 1);
    log.PrintText("A");
    log.SetPenWidth(10);
    log.SetTextPosition(7, 1);

    RecordingSurface other;
    PictureLog restored{other};
    log.Restore(restored);
    EXPECT_EQ(Drawn(restored), Drawn(log));
    // What comes next draws the same on both.
    for (PictureLog* each : {&log, &restored}) {
        each->DrawDot(1, 1, kRed);
        each->PrintText("B");
    }
    EXPECT_EQ(Replayed(restored), Replayed(log));
    for (PictureLog* each : {&log, &restored}) {
        each->Clear();
    }
    EXPECT_EQ(Drawn(restored), (std::vector<SurfaceCall>{
                                   SurfaceCall(Op::FillBox, {-1, 0, 15, -2}, kGreen),
                                   SurfaceCall(Op::DrawArc, {2, 0, 2, 0, 1}, kRed),
                               }));
    EXPECT_EQ(Drawn(restored), Drawn(log));
}

}  // namespace
}  // namespace korvanto
