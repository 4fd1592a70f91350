#!/usr/bin/perl
# Отчёт о продажах: суммы по месяцам из CSV-файла.
use strict;
use warnings;

my $file = shift @ARGV || 'sales.csv';
my %total;
my @months = qw(январь февраль март);

open(my $fh, '<', $file) or die "Не могу открыть $file: $!";
while (my $line = <$fh>) {
    chomp $line;
    next if $line =~ /^\s*#/;
    my ($month, $sum) = split /;/, $line;
    $total{$month} += $sum * 1.2;
}
close $fh;

foreach my $month (sort keys %total) {
    printf "%-10s %10.2f\n", $month, $total{$month};
}

sub format_sum {
    my ($value) = @_;
    $value =~ s/(\d)(?=(\d{3})+$)/$1 /g;
    return $value;
}
