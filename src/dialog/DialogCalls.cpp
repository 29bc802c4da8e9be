/*
 * Forwards each call to the Dialog held by the form; Settings returns that same object as its
 * SupMenuSettings part, so a write through the reference changes the live dialog.
 */
#include "dialog/DialogCalls.h"

#include "dialog/Dialog.h"
#include "dialog/SupMenuSettings.h"
#include "mainwindow/Form1.h"

namespace dialog {

SupMenuSettings& Settings(Form1& form) { return form.dialog; }
const SupMenuSettings& Settings(const Form1& form) { return form.dialog; }

PageHandlers& Handlers(Form1& form) { return form.dialog.handlers; }
void HideSupMenu(Form1& form) { form.dialog.HideSupMenu(); }
void LabelMouseMove(Form1& form) { form.dialog.LabelMouseMove(); }
void SupMenuCurrentPosition(Form1& form) { form.dialog.SupMenuCurrentPosition(); }

}  // namespace dialog
