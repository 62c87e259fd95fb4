// The user's configuration folder of the profile (settings files the
// program rewrites, such as the new-document destinations).
#pragma once

#include "Platform/QvoString.h"

QvoString GetUserProfileConfigDir();
