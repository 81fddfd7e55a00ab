#pragma once
// Plays the game headless with a Pilot on the virtual clock: boots the main scene with a
// level behind the menu, presses the buttons by their screen positions like a player,
// and flies the attempts. Every wait is bounded in simulated seconds.
//
//     PilotRun::Boot(1);
//     Pilot pilot;
//     PilotRun::Result r = PilotRun::PressAndFly(pilot, "PLAY", 240);
//     // r.outcome == PilotRun::Outcome::Won, r.seconds of simulated time
//     r = PilotRun::PressAndFly(pilot, "NEXT LEVEL", 240);  // the after-game view's button
#include <string>
#include <vector>

#include "engine/platform/Math.h"

namespace ProjectNembra {

class Pilot;

class PilotRun {
public:
    enum class Outcome { Won, Lost, TimedOut, NotStarted };
    struct Result {
        Outcome outcome = Outcome::NotStarted;
        // Simulated seconds from the call to the end of the attempt (or to the time limit).
        float seconds = 0;
        // Seconds the attempt ran, touches given and route marks passed by the pilot.
        float flown = 0;
        int taps = 0;
        int marks = 0;
        // Satellites left in the last frame of the attempt, and in its first live frame.
        int satellites = 0;
        int satellitesAtStart = 0;
        // The attempt's score and the route's total (score points), and the score bar's
        // fill, as they stood when the attempt ended.
        int score = 0;
        int totalPath = 0;
        float bar = 0;
        // Seconds the centre was off the screen while the attempt ran after the fly-through.
        float offScreen = 0;
        // The same for the satellites: seconds in which any of them was off the screen.
        float satellitesOffScreen = 0;
        // The level number of the attempt (0 when none was running).
        int level = 0;
        // What went wrong when it did not start.
        std::string message;
    };
    static const char* Name(Outcome outcome);

    // Registers the game's scenes (unless "MainMenu" already has a builder), stores
    // `level` as the level to play and loads the main scene; runs until the level waits
    // behind the menu. False when that takes longer than maxSeconds.
    static bool Boot(int level, float maxSeconds = 10);

    // Waits (at most waitSeconds) for a pressable button labelled `label`, presses it and
    // flies the attempt that follows for at most maxSeconds.
    static Result PressAndFly(Pilot& pilot, const std::string& label, float maxSeconds, float waitSeconds = 30);
    // Starts the waiting level's attempt through the game manager and flies it.
    static Result StartAndFly(Pilot& pilot, bool fastMode, float maxSeconds);
    // Steps the engine and the pilot until the pilot's attempt has ended or maxSeconds
    // have passed; an attempt that never goes live in that time is timed out.
    static Result Fly(Pilot& pilot, float maxSeconds);

    // The screen position of the pressable button labelled `label` (its text, exactly),
    // when one is shown now.
    static bool FindButton(const std::string& label, engine::Vec2& screen);
    // Runs until such a button is shown (at most maxSeconds); false when none comes.
    static bool WaitForButton(const std::string& label, float maxSeconds);
    // A tap at a screen position: down now, up after one frame (two frames are stepped).
    static void Tap(engine::Vec2 screen);
    // Waits (at most waitSeconds) for a pressable button labelled `label` and taps it where
    // it shows; false when none came.
    static bool Press(const std::string& label, float waitSeconds = 30);
    // The labels of every button a finger can press now (shown, interactable, not covered).
    static std::vector<std::string> PressableButtons();
    // Runs until an attempt is live (the player answers the pull), at most maxSeconds.
    static bool WaitUntilLive(float maxSeconds);

    // Finger id used for taps on buttons (the pilot's own fingers start at 100).
    static constexpr int kButtonFinger = 7;
};

}  // namespace ProjectNembra
