// The user's configuration folder of the profile (settings files the
// program rewrites, such as the new-document destinations).
#pragma once

#include "Strings/QvoString.h"

QvoString GetUserProfileConfigDir();
