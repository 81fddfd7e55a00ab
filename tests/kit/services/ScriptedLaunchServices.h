#pragma once
// Every double of the services the launch talks to, for tests that script them all.
#include "kit/services/RecordingAnalytics.h"
#include "kit/services/ScriptedAppUpdate.h"
#include "kit/services/ScriptedBackEnd.h"
#include "kit/services/ScriptedPush.h"
#include "kit/services/ScriptedRemoteConfig.h"
#include "kit/services/ScriptedServiceKit.h"
#include "kit/services/ScriptedShareSheet.h"
