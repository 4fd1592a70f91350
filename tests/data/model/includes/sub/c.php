<?php
class FromC { function method() {} }
