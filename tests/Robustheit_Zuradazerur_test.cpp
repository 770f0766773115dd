// The forms of the menu program under the random user.
#include "DrehPBild.h"
#include "Quadrat.h"
#include "frmDrallrad.h"
#include "frmDuffing.h"
#include "frmMenue.h"
#include "frmNL_Schwing.h"
#include "frmPeriode.h"
#include "frmPoincare.h"
#include "frmStabpendel.h"
#include "hilfen/Robustheit.h"

using Zuradazerur::DrehPBild;
using Zuradazerur::Quadrat;
using Zuradazerur::frmDuffing;
using Zuradazerur::frmMenue;
using Zuradazerur::frmNL_Schwing;
using Zuradazerur::frmPeriode;
using Zuradazerur::frmPoincare;
using Zuradazerur::frmStabpendel;
using Drallrad::frmDrallrad;

namespace {

using Bedienung::AusMenue;

// The number after the button stretches the time before the end. With 1 the random user ends on
// tick 20 to 109, about 0.2 to 1.1 s at 10 ms a tick; with 2 the range is tick 40 to 218, which
// gives frmStabpendel time to get past its waits in most runs.
const Bedienung::Formfall Formen[] = {
    AusMenue<frmMenue, frmNL_Schwing>("frmNL_Schwing", &frmMenue::cmdZuradazerur, 1),
    AusMenue<frmMenue, frmDuffing>("frmDuffing", &frmMenue::cmdDuffing, 1),
    AusMenue<frmMenue, frmPeriode>("frmPeriode", &frmMenue::cmdPeriode, 1),
    // The rod swings only after 0.8 s of waits.
    AusMenue<frmMenue, frmStabpendel>("frmStabpendel", &frmMenue::cmdStabpendel, 2),
    AusMenue<frmMenue, frmPoincare>("frmPoincare", &frmMenue::cmdPoincare, 1),
    AusMenue<frmMenue, frmDrallrad>("frmDrallrad", &frmMenue::cmdDrallrad, 1, true),
    AusMenue<frmMenue, DrehPBild>("DrehPBild", &frmMenue::cmdPohlBild, 1),
    AusMenue<frmMenue, Quadrat>("Quadrat", &frmMenue::cmdQuadrAbb, 1),
};

}  // namespace

// The first argument names the program, the second passes the whole table, so a row added above
// needs no change here.
ROBUSTHEIT_PROGRAMM(Zuradazerur, Formen);
