// The automation class "CommentThread"; its properties and methods come with its subsystem.
#pragma once

#include "Automation/ObjectModel/coQZDispatchObject.h"

class coQZCommentThread : public coQZDispatchObject<coQZCommentThread> {};
