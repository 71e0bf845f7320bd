#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread is held to the permission bits of files and folders as a user
// other than root is. Run as root, the thread gives up the capabilities that override them: the
// effective ones, given back at the end, or with ForTheThread also the permitted ones, for good
// (access() then answers by the bits too), in a thread that ends soon after. Capabilities belong
// to a thread: the others keep theirs. Run as another user, nothing changes.
class PermissionBitsApply {
 public:
  enum Scope { UntilDestroyed, ForTheThread };

  explicit PermissionBitsApply(Scope scope = UntilDestroyed) : scope_(scope) {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      held[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
      if (scope == ForTheThread)
        held[CAP_TO_INDEX(capability)].permitted &= ~CAP_TO_MASK(capability);
    }
    dropped_ = syscall(SYS_capset, &header_, held) == 0;
  }
  ~PermissionBitsApply() {
    if (dropped_ && scope_ == UntilDestroyed) syscall(SYS_capset, &header_, saved_);
  }
  PermissionBitsApply(const PermissionBitsApply&) = delete;
  PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

 private:
  Scope scope_;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};
