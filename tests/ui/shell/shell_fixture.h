// Shell screens under test: a fresh data directory and slot store, the virtual clock, an empty
// window and the storyboard's segue rows.
#pragma once

#include <gtest/gtest.h>

#include "records/game_state.h"
#include "support/temp_store.h"
#include "ui/kit/application.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segue.h"
#include "ui/storyboard/storyboard.h"

namespace ostrel::testing {

class ShellTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        mainRunLoop().reset();
        mainRunLoop().useVirtualClock();
        application().reset();
        clearSegues();
        registerStoryboard();
    }
    void TearDown() override {
        application().reset();
        mainRunLoop().reset();
        clearSegues();
        StoreTest::TearDown();
    }
};

}  // namespace ostrel::testing
