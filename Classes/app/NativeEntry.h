#pragma once

#include "app/PublisherSDKJni.h"

// The start hook: hands the Java VM to the analytics kit and creates the application object.
void startApplication();
