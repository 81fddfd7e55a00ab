/*
 * Checks what happens when handlers are added or removed while an event is being raised, and how
 * long connections last.
 */
#include <gtest/gtest.h>

#include "engine/scene/Event.h"

using namespace engine;

TEST(Event, HandlerRemovingItselfDuringRaise) {
    Event<> e;
    int a = 0, b = 0;
    // Declared before Add, because the handler captures it by reference and uses it to remove
    // itself.
    Connection ca;
    ca = e.Add([&] {
        ++a;
        ca.Disconnect();
    });
    e.Add([&] { ++b; });
    e.Raise();
    e.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, HandlerRemovedByAnEarlierOneIsNotCalled) {
    Event<int> e;
    int called = 0;
    Connection second;
    e.Add([&](int) { second.Disconnect(); });
    second = e.Add([&](int) { ++called; });
    e.Raise(1);
    EXPECT_EQ(called, 0);
}

TEST(Event, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    Event<> e;
    int late = 0;
    bool added = false;
    e.Add([&] {
        // Without this flag the second Raise would add another handler.
        if (!added) {
            added = true;
            e.Add([&] { ++late; });
        }
    });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, ScopedConnectionDisconnectsAndOutlivesTheEvent) {
    int n = 0;
    ScopedConnection kept;
    {
        Event<int> e;
        {
            ScopedConnection c = e.Add([&](int v) { n += v; });
            e.Raise(2);
        }
        // The connection above ended with its block, so this 5 is not added and n stays 2.
        e.Raise(5);
        kept = e.Add([&](int v) { n += v; });
    }
    // The event is gone; disconnecting must be harmless.
    kept.Disconnect();
    EXPECT_EQ(n, 2);
}
