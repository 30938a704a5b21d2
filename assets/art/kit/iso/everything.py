"""The whole kit under one import, which keeps recipes short."""

from . import emblems
from .boats import *
from .colours import *
from .figures import *
from .landmarks import *
from .motion import *
from .nature import *
from .props import *
from .roofs import *
from .sketch import *
from .solids import *
from .walls import *
from .workshop import Machine, workshop_pictures
