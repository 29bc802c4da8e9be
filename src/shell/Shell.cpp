/*
 * Binds the shell to its window; Wire connects the events.
 */
#include "shell/Shell.h"

#include "mainwindow/Form1.h"

namespace shell {

// The form must outlive the shell, whose destructor still uses it.
Shell::Shell(Form1& form) : form(form) {}

void Shell::Form_Load() {}

}  // namespace shell
