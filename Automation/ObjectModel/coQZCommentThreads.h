// The automation class "CommentThreads"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZCommentThreads : public coQZDispatchObject<coQZCommentThreads> {};
